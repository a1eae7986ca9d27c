/*
 * Builds the nail-hammering scene: two leaning stumps, four sets of nails on the first of them, a
 * hammer with its animation, sprays, sounds, a counter and a camera on a movable carrier.
 * buildScene creates the controller first, and the later steps fill its references with what they
 * make. Blows come in through the touch handlers put on each nail and stump. The nail's mesh,
 * collider and driven heights are measured from the same wood surface, so they have to change
 * together.
 */
#include "engine/core/core.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh3d/mesh3d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/hammer_nails/hammer.hpp"
#include "kit/hand.hpp"
#include "kit/labels.hpp"
#include "shell/flow/next_game_icon.hpp"

namespace fb::hammer_nails {
namespace {

/// A blow on bare wood knows only x and y, so the camera looks straight along z and the bench leans towards it. The
/// stump lies wholly behind z = 0, where such a blow lands.
const Vec3 benchLean{-46, 0, 0};
const Vec3 stumpTop{0, -1.1f, 3.3f};
constexpr float stumpRadius = 4.3f;
constexpr float stumpHeight = 2.3f;
constexpr int stumpSides = 96;

// The corner cells stay empty in every set. A nail there would stand 3.96 from the middle, and its
// head, 0.56 in radius, would hang over the edge of the cut wood at 4.1.
constexpr int gridSize = 5;
constexpr float nailSpacing = 1.4f;
/// The height of a nail's head above the wood when it is fresh, and after each blow.
constexpr float freshHeight = 1.5f;
// Each blow takes the head 0.33 lower. Its underside lies 0.18 below its origin, so the fourth
// blow brings it down onto the wood.
constexpr std::array drivenHeights{1.17f, 0.84f, 0.51f, 0.18f};

// Each row needs gridSize characters, as addNailSets indexes them unchecked.
struct NailSet {
    Color color;
    /// From the back of the stump to its front, with an 'o' for each nail.
    std::array<std::string_view, gridSize> rows;
};
constexpr std::array<NailSet, 4> nailSets{{
    {rgb(0xA9BCE0), {".o.o.", ".....", "o.o.o", ".....", ".o.o."}},
    {rgb(0x3FD890), {"..o..", ".o.o.", "o...o", ".o.o.", "..o.."}},
    {rgb(0xA57BFF), {".o.o.", ".....", "o...o", ".o.o.", "..o.."}},
    {rgb(0x4FA8FF), {"..o..", "o...o", "..o..", "o...o", "..o.."}},
}};

/// An object whose x and z run along the top of a stump.
Object& addWorkSurface(Object& scene, const char* name, float x = 0) {
    Object& surface = scene.addChild(name, stumpTop + Vec3{x, 0, 0});
    surface.setRotation(fromEuler(benchLean));
    return surface;
}

/// Lays a shadow on the plane `depth` below the top of the stumps.
ShadowLook onSurface(ShadowLook look, float depth) {
    // The plane holds the points whose dot product with up equals level. Here up is about (0,
    // 0.69, -0.72), which puts the top of the wood at -3.14 and the foot of a stump, 2.3 lower, at
    // -5.44. It has no x part, so one level serves both stumps.
    look.up = fromEuler(benchLean) * Vec3{0, 1, 0};
    look.level = dot(look.up, stumpTop) - depth;
    return look;
}

Mesh barkMesh() {
    // Whole numbers of waves, 24 and 5, let the pattern meet itself where atan2 jumps from pi to
    // -pi. With 96 sides, each furrow gets four.
    constexpr float furrows = 24;
    const auto ridge = [](Vec3 point) {
        const float angle = std::atan2(point.z, point.x);
        return std::sin(furrows * angle + 2 * std::sin(5 * angle) + point.y);
    };
    // The profile is open at the top. The disc from addStumps closes it, reaching out to 4.1, past
    // the bark's inner edge at 3.88.
    return mesh::lathe({{stumpRadius + 0.3f, -stumpHeight},
                        {stumpRadius + 0.08f, -stumpHeight * 0.65f},
                        {stumpRadius, -0.3f},
                        {stumpRadius - 0.06f, -0.02f},
                        {stumpRadius - 0.2f, 0.07f},
                        {stumpRadius - 0.42f, -0.02f}},
                       {.sides = stumpSides, .caps = false})
        .deform([ridge](Vec3 point) { return point + Vec3{point.x, 0, point.z} * (0.014f * ridge(point)); })
        .paint([ridge](const MeshVertex& vertex) {
            // The deforming scales x and z alike and leaves y alone, so ridge gives the same value
            // here and the lighter colour falls on the crests.
            return lerp(rgb(0x7A4424), rgb(0xB06E3A), 0.5f + 0.5f * ridge(vertex.position));
        });
}

void addStumps(Object& scene) {
    constexpr float width = 2 * stumpRadius;
    const SharedMesh bark = barkMesh();
    const SharedMesh cut = mesh::extrude(mesh::circle(stumpRadius - 0.2f), {.depth = 0.1f}).rotate({90, 0, 0});
    for (const float x : {0.f, slideDistance}) {
        Object& stump = addWorkSurface(scene, "Stump", x);
        addMesh(stump, bark, {.gloss = 0.15f});
        addMesh(stump, cut, {.texture = "hammer_nails/rings", .gloss = 0.1f}, {.at = {0, -0.05f, 0}});
        stump.add<GroundShadow>(
            onSurface({.size = Vec2{width + 1.7f}, .softness = 0.14f, .strength = 0.5f}, stumpHeight));
        addBoxCollider3D(stump, {width, stumpHeight, width}, {.offset = {0, -stumpHeight / 2, 0}});
        stump.add<EmptyTriggerDownFun>();
    }
}

// Leaves the nail inactive, as all sets share one stump and their places overlap. foot holds x and
// z on the work surface; the local y is the height above the wood.
Object& addNail(Object& surface, const SharedMesh& solid, Color color, Vec2 foot) {
    MeshRenderer& look = addMesh(surface, solid, {.color = color, .gloss = 0.9f, .metal = 0.65f},
                                 {.at = {foot.x, freshHeight, foot.y}, .name = "Nail"});
    Object& object = look.object().setActive(false);
    object.add<GroundShadow>(onSurface({.size = {1.3f, 1.3f}, .strength = 0.45f}, -0.01f));
    auto& nail = object.add<Nails>();
    nail.Nail = object;
    nail.NailMesh = look;
    // One spacing wide, so neighbouring boxes meet without overlapping. The top is 0.05 above the
    // nail's origin: even a nail driven down to 0.18 reaches 0.23 above the wood, higher than the
    // stump's own box, which ends at 0.
    nail.MyCollider = addBoxCollider3D(object, {nailSpacing, freshHeight, nailSpacing}, {.offset = {0, -0.7f, 0}});
    nail.yPosOfNail.assign(drivenHeights.begin(), drivenHeights.end());
    return object;
}

void addNailSets(Object& scene, HammerNailController& toy) {
    // The tip is at -1.56, so a fresh nail at 1.5 already sits 0.06 deep in the wood.
    const SharedMesh solid = mesh::lathe({{0.16f, -1.56f},
                                          {0.16f, -0.3f},
                                          {0.2f, -0.2f},
                                          {0.52f, -0.18f},
                                          {0.56f, -0.11f},
                                          {0.5f, -0.02f},
                                          {0.28f, 0.08f},
                                          {0, 0.11f}},
                                         {.sides = 24});
    Object& surface = addWorkSurface(scene, "Nails");
    for (const NailSet& set : nailSets) {
        // The next emplace_back may move the elements, so this reference must not be kept beyond
        // its own set.
        auto& nails = toy.nailsHoldsClass.emplace_back().nailObjet;
        for (int row = 0; row < gridSize; ++row) {
            for (int column = 0; column < gridSize; ++column) {
                if (set.rows[row][column] != 'o') continue;
                // Row 0, column 1 gives (-1, 2) * 1.4 = (-1.4, 2.8), which is left of the middle
                // and at the back.
                const Vec2 foot = Vec2{column - gridSize / 2, gridSize / 2 - row} * nailSpacing;
                nails.emplace_back(addNail(surface, solid, set.color, foot));
            }
        }
    }
}

/// The hammer's origin is where its face lands. It swings about the end of its handle.
void addHammer(Object& scene, HammerNailController& toy) {
    // At angle 0 the head's centre is 0.9 above the hammer's origin and the face about 0.85 below
    // that centre, so the face comes down at the origin. The head lies on the negative x side of
    // the pivot, so negative angles lift it.
    constexpr float reach = 2.7f;
    constexpr float raised = -20;
    toy.Hammer = scene.addChild("Hammer", Vec3{-1.5f, 2.7f, 0});
    toy.Hammer->setRotation(fromEuler({-32, -14, 0}));
    toy.Hammer->setScale(1.3f);
    Object& swing = toy.Hammer->addChild("Swing", Vec3{reach, 0.9f, 0});

    const Material steel{.color = rgb(0x93A3CC), .gloss = 0.9f, .metal = 0.6f};
    const Mesh claw = mesh::extrude(
        mesh::roundCorners({{-0.36f, 0.2f}, {0.36f, 0.2f}, {0.32f, 0.7f}, {0.75f, 1.35f}, {-0.2f, 0.95f}}, 0.2f),
        {.depth = 0.55f, .bevel = 0.06f});
    const Mesh head = mesh::roundedBox({0.82f, 0.8f, 0.76f}, 0.14f)
                          .add(mesh::cylinder(0.28f, 0.4f).move({0, -0.45f, 0}))
                          .add(mesh::cylinder(0.46f, 0.34f, 0.08f).move({0, -0.68f, 0}))
                          .add(claw);
    addMesh(swing, head, steel, {.at = {-reach, 0, 0}});
    addMesh(swing, mesh::capsule(0.18f, reach), {.color = rgb(0xFFC145)},
            {.at = {-reach / 2, 0, 0}, .euler = {0, 0, 90}});
    addMesh(swing, mesh::capsule(0.28f, 1.9f), {.color = kit::coral.main}, {.at = {-0.2f, 0, 0}, .euler = {0, 0, 90}});

    // The hammer rears from -20 to -36, then falls to 0. The clip ends as the face lands, so its
    // length, 0.13 s, is also the time that a blow takes.
    toy.HammerClip = Clip("Hit").angle({{0, raised}, {0.05f, -36}, {0.13f, 0, Ease::InQuad}});
    // Hit ends at 0, where Recoil begins, and Recoil ends at the raised angle, where the idle sway
    // begins, so no change of state jumps. The transition from anyState lets a new blow cut into
    // the recoil.
    toy.HammerAnim = swing.add<Animator>(Clip().angle({{0, raised}, {0.9f, raised - 3}, {1.8f, raised}}).loop())
                         .addState(toy.HammerClip)
                         .addState(Clip("Recoil").angle({{0.03f, 0}, {0.2f, raised, Ease::OutBack}}))
                         .addTransition(Animator::anyState, "Hit", {.trigger = "Hit"})
                         .addTransition("Hit", "Recoil", {.exitTime = 1})
                         .addTransition("Recoil", "Default", {.exitTime = 1});
}

ParticleSystem& addSpray(Object& scene, const char* name, std::vector<Color> colors, float stretch) {
    return addParticles(scene, name,
                        {.colors = std::move(colors),
                         .burst = 16,
                         .shape = EmitShape::Fan,
                         .spread = 85,
                         .life = {0.25f, 0.5f},
                         .speed = {3, 7},
                         .size = {0.07f, 0.16f},
                         .gravity = 16,
                         .stretch = stretch,
                         .autoPlay = false});
}

void buildScene(Object& scene) {
    auto& toy = scene.addChild("Toy").add<HammerNailController>();
    toy.CamMove = scene.addChild("CamMove");
    // The camera is a child of CamMove, so moving that object slides the view while the stumps
    // stay put.
    addCamera(toy.CamMove, {.at = {0, 0, -32}, .fieldOfView = 30});
    addBackdrop(scene, "hammer_nails/workshop");
    addNextGameIcon(scene);

    addStumps(scene);
    addNailSets(scene, toy);
    addHammer(scene, toy);
    toy.HammerNailHitparticle = addSpray(scene, "Sparks", {kit::amber.light, colors::white}, 0.04f);
    toy.HammerOutnailParticle = addSpray(scene, "Chips", {rgb(0xFFE2AE), rgb(0xB8763A)}, 0.015f);
    toy.NailsAudio = addAudioSource(toy.object(), {.clip = "hammer_nails/nail_hit"});
    toy.OtherWoodAudio = addAudioSource(toy.object(), {.clip = "hammer_nails/knock"});

    Canvas& hud = addCanvas(scene, "Hud");
    toy.NailDownCounttext =
        kit::pill(hud, "Count", "0", kit::topCentre, {.icon = "hammer_nails/nail", .hue = kit::ink});
    kit::hand(hud,
              {.path = {{0, -10}}, .caption = "Tap the nails in", .captionAt = {0, -715}, .hidesAtFirstTouch = true});
}

} // namespace

void install() {
    scenes::define("Hammertap3d", buildScene);
}

} // namespace fb::hammer_nails
