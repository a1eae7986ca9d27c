/*
 * Builds the "Popit3D" scene: camera, table, controls, and a controller that holds one model
 * template per shape. A model starts as a flat outline; rows of bubbles are fitted into it, and
 * the same spots become holes in the extruded body. An outline's y is the model's z, since the
 * body is turned to lie flat. The order of `shapes` ties models, icons and buttons together by
 * index.
 */
#include "engine/core/core.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh3d/mesh3d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/pop_it_3d/pop_it.hpp"
#include "kit/buttons.hpp"
#include "kit/hand.hpp"
#include "kit/swap_row.hpp"
#include "shell/flow/next_game_icon.hpp"

namespace fb::pop_it_3d {
namespace {

using mesh::Outline;

// Must stay odd for a true middle row: 7 rows at a pitch of 0.38 run from z = -1.14 to 1.14.
constexpr int rowCount = 7;
/// The row through the middle of the toy, with as many rows on either side.
constexpr int middleRow = rowCount / 2;
// Two neighbours of radius 0.155 leave 0.07 of body between their holes.
constexpr float pitch = 0.38f;
constexpr float bubbleRadius = 0.155f;
constexpr float thickness = 0.16f;
// Used for the dome and for its hole, whose edges would otherwise follow different polygons.
constexpr int bubbleSides = 20;

Outline heart() {
    return mesh::roundCorners({{0, -1.55f},
                               {1.42f, -0.15f},
                               {1.42f, 0.8f},
                               {1.1f, 1.25f},
                               {0.4f, 1.3f},
                               {0, 0.95f},
                               {-0.4f, 1.3f},
                               {-1.1f, 1.25f},
                               {-1.42f, 0.8f},
                               {-1.42f, -0.15f}},
                              0.4f);
}

Outline hexagon() {
    Outline corners;
    // The 30 degrees put corners at 90 and 270, so the hexagon stands on a point and has upright
    // sides.
    for (int corner = 0; corner < 6; ++corner) corners.push_back(direction(corner * 60.f + 30) * 1.62f);
    return mesh::roundCorners(corners, 0.3f);
}

Outline cat() {
    return mesh::roundCorners({{-0.85f, -1.4f},
                               {0.85f, -1.4f},
                               {1.45f, -0.6f},
                               {1.35f, 0.5f},
                               {1.25f, 1.75f},
                               {0.42f, 1.02f},
                               {-0.42f, 1.02f},
                               {-1.25f, 1.75f},
                               {-1.35f, 0.5f},
                               {-1.45f, -0.6f}},
                              0.4f);
}

Outline flower() {
    Outline edge;
    for (float angle = 0; angle < 360; angle += 5) {
        // The cosine goes round eight times, which makes eight petals: the radius is 1.46 at 0 and
        // 45 degrees, and dips towards 1.22 halfway between.
        edge.push_back(direction(angle) * (1.34f + 0.12f * std::cos(radians(8 * angle))));
    }
    return edge;
}

struct Shape {
    const char* name;
    Outline (*outline)();
};
constexpr std::array<Shape, 4> shapes{{{"heart", heart}, {"hexagon", hexagon}, {"cat", cat}, {"flower", flower}}};

bool hasRoomForBubble(const Outline& outline, Vec2 point) {
    float winding = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        // The centre must lie at least 0.215 from the edge, which leaves 0.06 beyond the bubble.
        // This also rejects points on the edge itself, where the angles below mean nothing.
        if (distance(point, closestOnSegment(point, from, to)) < bubbleRadius + 0.06f) return false;
        winding += deltaAngle(angleOf(from - point), angleOf(to - point));
    }
    // Seen from inside, the edge's angles add up to 360 degrees either way round; from outside
    // they cancel to 0. Half of that tells the two apart despite rounding.
    return std::abs(winding) > 180;
}

/// The fuller of the two centred rows that fit: one with a bubble in the middle, one with a gap.
std::vector<Vec2> fitRow(const Outline& outline, float y) {
    std::vector<Vec2> best;
    for (const float shift : {0.f, 0.5f}) {
        std::vector<Vec2> row;
        // With the half shift the columns run from -3.5 to 4.5 pitches. The last, at x = 1.71, has
        // no partner, but it lies outside all four outlines, so the row stays centred. A wider
        // outline would need a symmetric range.
        for (int column = -4; column <= 4; ++column) {
            const Vec2 point{(column + shift) * pitch, y};
            if (hasRoomForBubble(outline, point)) row.push_back(point);
        }
        // On a tie the first row stays, the one with a bubble in the middle. If neither has room,
        // the result is empty.
        if (row.size() > best.size()) best = row;
    }
    return best;
}

/// Gives each row its stripe of the picture, for a solid that will stand at `z`.
Mesh striped(Mesh solid, float z = 0) {
    for (MeshVertex& vertex : solid.vertices) {
        // The picture spans 11 pitches, or 4.18, with z = 0 at its middle: the row at z = 1.14
        // lands near 0.77. A bubble's mesh is centred on itself, so its row has to come in through
        // `z`.
        vertex.uv = {0.5f, 0.5f + (vertex.position.z + z) / ((rowCount + 4) * pitch)};
    }
    return solid;
}

Material silicone() {
    return {.texture = "pop_it_3d/stripes", .gloss = 0.7f};
}

Mesh bubbleMesh() {
    // The first point makes a lip 0.012 wider than the hole, while the dome itself is 0.012
    // narrower. The last point, added after the loop stops at 72 degrees, closes the top exactly
    // on the axis.
    Outline profile{{bubbleRadius + 0.012f, 0}};
    for (float angle = 0; angle < 90; angle += 18) profile.push_back(direction(angle) * (bubbleRadius - 0.012f));
    profile.emplace_back(0, bubbleRadius - 0.012f);
    Mesh dome = mesh::lathe(profile, {.sides = bubbleSides, .caps = false});
    Mesh dimple = dome;
    // Only heights change, so the dimple keeps the dome's vertices in the same order, as a blend
    // shape needs. The lip at height 0 stays put, and the top goes from 0.143 to about -0.1.
    dimple.deform([](Vec3 point) { return point * Vec3{1, -0.7f, 1}; });
    return dome.addBlendShape(pressedShape, dimple);
}

Mesh bodyMesh(const Outline& outline, std::vector<Outline> holes) {
    std::vector<Vec3> rim;
    for (const Vec2& point : outline) rim.emplace_back(point, 0);
    // Repeating the first point closes the tube into a ring.
    rim.push_back(rim.front());
    return mesh::extrude(outline, {.depth = thickness, .holes = std::move(holes)})
        .add(mesh::tube(rim, 0.06f, 10).scale({1, 1, 2.6f}))
        .rotate({90, 0, 0});
}

void addBubble(PopitThreeDRotate& flip, Object& face, const SharedMesh& solid, Vec2 at) {
    MeshRenderer& skin =
        addMesh(face, solid, silicone(), {.at = {at.x, thickness / 2 + 0.004f, at.y}, .name = "Bubble"});
    // The box is a full pitch wide and deep, so the touch areas of neighbours in a grid meet
    // without a gap.
    addBoxCollider3D(skin.object(), {pitch, 0.14f, pitch});
    auto& bubble = skin.object().add<BlendShapeClick>();
    bubble.skin = skin;
    flip.blendShapeClick.emplace_back(bubble);
}

// The body turns in a flip, but only its child "Face" is mirrored, so the bubbles change and the
// body's mesh doesn't. The rows must be laid first, because they collect the holes that the body
// is cut with.
void buildModel(Object& model, const Outline& outline) {
    auto& flip = model.add<PopitThreeDRotate>();
    Object& body = model.addChild("Body");
    Object& face = body.addChild("Face");
    flip.RotateTrans = body;
    flip.ScaleTrans = {face};

    std::vector<Outline> holes;
    for (int row = 0; row < rowCount; ++row) {
        const float z = (row - middleRow) * pitch;
        const std::vector<Vec2> spots = fitRow(outline, z);
        // An empty row has no last spot, which the shadow's width is read from below.
        if (spots.empty()) continue;
        // The stripe depends on z alone, so one mesh serves the whole row.
        const SharedMesh bubble = striped(bubbleMesh(), z);
        for (const Vec2& spot : spots) {
            addBubble(flip, face, bubble, spot);
            holes.push_back(mesh::circle(bubbleRadius, spot, bubbleSides));
        }
        Object& shadow = body.addChild("Shadow", Vec3{0, -0.1f, z - 0.08f});
        // Spots run from left to right around the centre, so twice the last x is the row's span:
        // 1.14 gives 2.28, and with the margin 3.23.
        shadow.add<GroundShadow>(
            ShadowLook{.size = {spots.back().x * 2 + 0.95f, 0.9f}, .strength = 0.22f, .level = -0.1f});
        flip.Shadow.emplace_back(shadow);
    }
    addMesh(body, striped(bodyMesh(outline, std::move(holes))), silicone());
}

void addControls(Canvas& hud, PopitTreeDGameController& toy) {
    // The holder pulses, so that the button is free to squash.
    toy.ReplayBtnTrans = addBox(hud, "FlipHolder", {.at = {0, -190}, .anchor = anchor::top});
    kit::button(toy.ReplayBtnTrans, "Flip", {.size = {380, 150}},
                {.label = "Flip", .icon = "pop_it_3d/flip", .hue = kit::violet, .silent = true})
        .onClick(toy, &PopitTreeDGameController::RotateFunofShape);

    std::vector<Sprite> icons;
    icons.reserve(shapes.size());
    for (const Shape& shape : shapes) icons.emplace_back(std::string("pop_it_3d/") + shape.name);
    toy.ButtonRect = kit::swapRow(hud, icons);
    // The index handed to the controller is the shape's place in `shapes`, in which order the
    // templates are added too.
    for (int index = 0; index < std::ssize(shapes); ++index) {
        toy.ButtonRect[index]->require<Button>().onClick(toy, &PopitTreeDGameController::ChooseCurrentPopitShape,
                                                         index);
    }
    kit::hand(hud, {.path = {{0, 60}}, .caption = "Pop, then flip!", .captionAt = {0, 610}, .hidesAtFirstTouch = true});
}

void buildScene(Object& scene) {
    addCamera(scene, {.at = {0, 7.55f, -2.45f}, .angles = {72, 0, 0}, .fieldOfView = 40});
    addBackdrop(scene, "pop_it_3d/table");
    addNextGameIcon(scene);
    scene.addChild("Light").add<Lighting>(Light{.towardsKey = {-0.5f, 0.75f, 0.3f}});

    auto& toy = scene.addChild("Toy").add<PopitTreeDGameController>();
    for (const Shape& shape : shapes) {
        // The shape is captured by value, as the loop's variable is gone by the time a model is
        // built later.
        toy.models.push_back({shape.name, [shape](Object& model) { buildModel(model, shape.outline()); }});
    }
    toy.PopitClip = {"pop_it_3d/pop_1", "pop_it_3d/pop_2", "pop_it_3d/pop_3"};
    toy.RotateClip = "pop_it_3d/turn_over";
    addControls(addCanvas(scene, "Hud"), toy);
}

} // namespace

void install() {
    scenes::define("Popit3D", buildScene);
}

} // namespace fb::pop_it_3d
