/*
 * Turns a level's data into game objects: terrain, loose things, wheels, lifts, enemies, the
 * drawing area and the hint. buildLevel reads the lists one after another and passes each entry to
 * a helper, which checks its numbers through within, point, ends or box before it places anything.
 * A bad value is reported through fail on the very piece of data that holds it. Points in the data
 * mostly say where a thing stands, and the helpers work out its centre from them. Objects are made
 * under the given root, and LevelScript on that root keeps what the game needs later.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/assets/data.hpp"
#include "engine/particles/particles.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/actors.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/common.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/game_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/hints.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/level_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/scene.hpp"
#include "kit/kit.hpp"

namespace fb::vuzu_va_dodev {

namespace {

// Serves as the collider's size and as the height of an enemy's centre above its feet, so the
// figure, the footing and the collider stay in line.
constexpr float enemyRadius = 0.6f;
constexpr float rockRadius = 0.62f;
constexpr float wheelRadius = 0.7f;
// Also the amount by which a beam is longer than the distance between its ends.
constexpr float plankThickness = 0.4f;
constexpr float liftWidth = 1.8f;
constexpr float dotSpacing = 0.36f;
// Used when a level gives no area of its own.
const Rect usualArea{{-4.8f, 8}, {4.8f, 12.5f}};

/// No coordinate of a level may be further than this from zero.
constexpr float reach = 20;
// The least width and height of a box. It also keeps the division by the width in addCrateFace
// away from zero.
constexpr float thinnestBox = 0.1f;

// Both limits are allowed values. The failure is raised on the number itself, so the report points
// at the entry to correct.
float within(const Data& data, float least, float most) {
    const float value = data.number();
    if (value < least || value > most) data.fail(fmt::format("must be from {} to {}", least, most));
    return value;
}

// Reads two entries from the given position on. Callers check the length of the list first,
// because this doesn't.
Vec2 pointAt(const Data& list, int first) {
    return {within(list[first], -reach, reach), within(list[first + 1], -reach, reach)};
}

Vec2 point(const Data& data) {
    if (data.size() != 2) data.fail("must be two numbers");
    return pointAt(data, 0);
}

/// Two points, written as four numbers.
std::pair<Vec2, Vec2> ends(const Data& data) {
    if (data.size() != 4) data.fail("must be four numbers");
    return {pointAt(data, 0), pointAt(data, 2)};
}

// The corners must come in order. Swapped ones give a negative width or height and are refused
// just like a box that is too thin.
Rect box(const Data& data) {
    const auto [low, high] = ends(data);
    if (high.x - low.x < thinnestBox || high.y - low.y < thinnestBox) data.fail("must be left, bottom, right and top");
    return {low, high};
}

SpriteRenderer& addFace(Object& object, const char* picture, Vec2 size, int order = depth::props) {
    return addSprite(object, art(picture), {.width = size.x, .height = size.y, .order = order});
}

// The bursts wait for start, so they use the position the explosion has by then and not the one it
// had while being built.
class Splatter : public Component {
    void start() override {
        kit::burst(object().position(), {.kind = kit::Burst::Smoke, .radius = 150, .count = 10});
        kit::burst(object().position(), {.colors = {kit::violet.main, kit::amber.light}, .radius = 260});
    }
};

void buildExplosion(Object& explosion) {
    explosion.add<Splatter>();
    addSprite(explosion, art("pow"), {.width = 2.4f, .order = depth::effects});
    explosion.add<Animator>(Clip().scale({{0, 0.3f}, {0.12f, 1, Ease::OutBack}, {0.25f, 1}, {0.4f, 0}}));
    // The same 0.4 seconds at which the clip has shrunk the picture to nothing. Change both
    // together, or the picture is cut off or lingers unseen.
    explosion.destroy(0.4f);
}

// The holder stands at the enemy's feet and is what gets switched on or off. The figure below it
// carries the animations, so their offsets and angles are relative to the feet.
void addFigure(Object& enemy, int skin) {
    Object& holder = enemy.addChild("Skin", {0, -enemyRadius}).setActive(false);
    // The pivot is near the bottom of the picture, so breathing stretches the figure up from the
    // ground and the rocking turns it about its feet.
    const Sprite picture = skinPicture(skin).withPivot({0.5f, 0.07f});
    const Clip breathing = Clip().stretch({{0, {1, 1}}, {0.6f, {1.05f, 0.94f}}, {1.2f, {1, 1}}}).loop();
    // A hop during the first 0.36 seconds, then a rocking from side to side until 1.1 seconds.
    const Clip taunt = Clip()
                           .offset({{0, {0, 0}}, {0.18f, {0, 0.4f}, Ease::OutQuad}, {0.36f, {0, 0}, Ease::InQuad}})
                           .angle({{0.36f, 0}, {0.5f, 12}, {0.7f, -12}, {0.9f, 12}, {1.1f, 0}});
    const Clip lookAbout = Clip().angle({{0, 0}, {0.3f, 9}, {0.9f, -9}, {1.2f, 0}});
    Object& figure = addSprite(holder, picture, {.width = 1.45f, .order = depth::enemies}).object();
    figure.add<Animator>(breathing).onTrigger("Roaster", taunt).onTrigger("Idle", lookAbout);
}

// Takes the point where the enemy stands and puts the centre a radius higher: feet at y = 0 give a
// centre at y = 0.6. The point is relative to the parent, which lets a lift carry its enemy.
void addEnemy(Object& parent, Vec2 feet, bool flying = false) {
    Object& object = parent.addChild("Enemy", feet + Vec2{0, enemyRadius});
    addCircleCollider(object, enemyRadius);
    addBody2D(object, {.type = BodyType::Kinematic, .mass = 0.2f});
    // Every skin gets its own hidden figure. They are the first children and in order of skin, so
    // a figure's child position equals its skin number as long as nothing is added before them.
    for (int skin = 0; skin < skinCount; ++skin) addFigure(object, skin);

    Object& extras = object.addChild("Extras");
    if (flying) {
        addSprite(extras, art("wings"), {.at = {0, 0.15f}, .order = depth::enemies - 1})
            .object()
            .add<Animator>(Clip().stretch({{0, {1, 1}}, {0.15f, {0.85f, 0.6f}}, {0.3f, {1, 1}}}).loop());
    } else {
        addSprite(extras, art("footing"), {.at = {0, -enemyRadius}, .order = depth::enemies - 1});
    }
    // Added once the figures and Extras exist, so the component can find them from its first
    // moment.
    auto& enemy = object.add<DrawEnemy>();
    enemy.explodeParticles = {"Explosion", buildExplosion};
    Object& glitter = addSprite(extras, "kit/sparkles", {.width = 2, .order = depth::effects}).object();
    // Starts hidden, and its clip grows the glitter and shrinks it away within 1.5 seconds.
    glitter.setActive(false).add<Animator>(Clip().scale({{0, 0}, {0.3f, 1, Ease::OutBack}, {1.1f, 0.8f}, {1.5f, 0}}));
    enemy.appearParticles = glitter;
}

// The two points are the centres of the capsule's round ends, hence the extra thickness in the
// length. From (0, 2) to (3, 6) the distance is 5, so the beam is 5.4 long with its centre at
// (1.5, 4). It has no body of its own, and a seesaw adds one afterwards.
Object& addBeam(Object& root, const Data& data, const char* picture, PhysicsMaterial material = {}) {
    const auto [from, to] = ends(data);
    const Vec2 size{distance(from, to) + plankThickness, plankThickness};
    Object& beam = root.addChild("Beam", (from + to) / 2.f).setLocalAngle(angleOf(to - from));
    addCapsuleCollider(beam, size, {.material = material});
    addFace(beam, picture, size);
    return beam;
}

void addTerrain(Object& root, const Data& level) {
    for (const Data& data : level.items("walls")) {
        const Rect area = box(data);
        Object& wall = root.addChild("Wall", area.centre());
        addBoxCollider(wall, area.size());
        // Tiled, so the bricks keep their size however large the wall is. The edge is drawn one
        // order in front and a little larger, so it covers the border of the tiling.
        addFace(wall, "bricks", area.size(), depth::scenery - 1).fit = SpriteFit::Tiled;
        addFace(wall, "wall_edge", area.size() + 0.08f, depth::scenery);
    }
    for (const Data& data : level.items("planks")) addBeam(root, data, "plank");
    // Without friction and with a bounce of 0.95, a spring gives back nearly all the speed with
    // which something hits it.
    for (const Data& data : level.items("springs")) addBeam(root, data, "spring", {.friction = 0, .bounce = 0.95f});
    for (const Data& data : level.items("seesaws")) {
        // Starts as an ordinary plank. The body lets it move, the hinge holds it in place, and the
        // damping calms its swing.
        Object& seesaw = addBeam(root, data, "plank");
        addBody2D(seesaw, {.mass = 0.5f, .angularDamping = 1});
        addHinge(seesaw, {.motor = HingeMotor{.maxTorque = 0.5f}});
        addFace(seesaw, "peg", Vec2{0.6f}, depth::props + 1);
    }
    for (const Data& data : level.items("pegs")) {
        Object& peg = root.addChild("Peg", point(data));
        addCircleCollider(peg, 0.3f, {.material = {.friction = 0.1f, .bounce = 0.2f}});
        addFace(peg, "peg", Vec2{0.64f});
    }
}

/// One frame round a column of braces, which stay square however tall the crate is.
void addCrateFace(Object& crate, Vec2 size) {
    // A crate 1 wide and 2.6 high gets three braces, each about 0.87 high. A crate much wider than
    // high would round to zero, so there is at least one.
    const float count = std::max(1.f, std::round(size.y / size.x));
    const float height = size.y / count;
    for (float brace = 0; brace < count; ++brace) {
        // Stacks the braces from the bottom up, with positions measured from the crate's centre.
        // In the example the first one sits at about -0.87.
        addFace(crate, "crate_brace", {size.x, height})
            .object()
            .setLocalPosition(Vec2{0, (brace + 0.5f) * height - size.y / 2});
    }
    addFace(crate, "crate_frame", size + 0.06f, depth::props + 1);
}

// Rocks and crates carry the crushing tag and a body of their own, so they fall and can be pushed.
// A rock is given by the point it rests on, a crate by its box.
void addLooseThings(Object& root, const Data& level) {
    for (const Data& data : level.items("rocks")) {
        Object& rock = root.addChild("Rock", point(data) + Vec2{0, rockRadius}).setTag(crushingTag);
        addCircleCollider(rock, rockRadius);
        addBody2D(rock);
        addFace(rock, "rock", Vec2{2.1f * rockRadius});
    }
    for (const Data& data : level.items("crates")) {
        const Rect area = box(data);
        Object& crate = root.addChild("Crate", area.centre()).setTag(crushingTag);
        addBoxCollider(crate, area.size(), {.material = {.friction = 0.6f}});
        addBody2D(crate, {.mass = 0.6f});
        addCrateFace(crate, area.size());
    }
}

// Kinematic, so gravity doesn't move the wheel while it stays that way. The component is returned
// so that callers can add what their kind of wheel needs.
Wheel& addWheel(Object& object, const char* picture) {
    addCircleCollider(object, wheelRadius);
    auto& wheel = object.add<Wheel>();
    wheel.rb2d = addBody2D(object, {.type = BodyType::Kinematic});
    wheel.spRenderer = addFace(object, picture, Vec2{2.08f * wheelRadius});
    return wheel;
}

void addLift(Object& root, const Data& data) {
    const Vec2 from = point(data["from"]);
    const Vec2 travel = point(data["to"]) - from;
    // Exactly one of the two distances must be zero. From (1, 2) to (1, 5) the travel is (0, 3),
    // which passes, while a slanted path or one without length is refused.
    if ((travel.x == 0) == (travel.y == 0)) data.fail("must run either across or up and down");
    addLine(root, {.points = {from, from + travel},
                   .width = 0.12f,
                   .color = kit::ink.light.withAlpha(0.4f),
                   .order = depth::scenery - 2,
                   .style = {.gap = 0.26f}});

    Object& lift = root.addChild("Lift", from);
    auto& elevator = lift.add<ElevatorScript>();
    elevator.forwardDuration = elevator.backwardDuration = within(data["seconds"], 0.5f, 30);
    // It also moves through its tenth of a second of rest.
    elevator.speed = (travel.x + travel.y) / (elevator.forwardDuration + 0.1f);
    // Follows from the check above: a travel without x runs up and down. Only a sideways lift that
    // starts to the left counts as reversed.
    elevator.isVerticalMovement = travel.x == 0;
    elevator.isHorizontalReverse = travel.x < 0;
    // A lift with a wheel gets a roller in place of the girder, and no enemy. The elevator starts
    // disabled and the wheel holds a reference to it, so the movement waits until something
    // enables it.
    if (data.get("wheel", false)) {
        Wheel& wheel = addWheel(lift, "roller");
        wheel.isMovingPlatform = true;
        wheel.myElevatorScript = elevator;
        elevator.setEnabled(false);
        return;
    }
    const Vec2 size{liftWidth, plankThickness};
    addBoxCollider(lift, size);
    addBody2D(lift, {.type = BodyType::Kinematic});
    addFace(lift, "girder", size);
    // A child of the lift, with its feet on the girder's upper side, half a thickness above the
    // centre.
    addEnemy(lift, {0, plankThickness / 2});
}

// The pivot is close to the picture's upper edge, so the hand hangs below the point it marks.
Object& addPointer(Object& parent, Vec2 at) {
    const Sprite hand = Sprite("kit/hand").withPivot({0.36f, 0.97f});
    return addSprite(parent, hand, {.at = at, .height = 1.7f, .order = depth::effects + 1}).object();
}

void addFallingWheels(Object& root, const Data& level) {
    for (const Data& data : level.items("wheels")) {
        Wheel& wheel = addWheel(root.addChild("Wheel", point(data)).setTag(crushingTag), "wheel");
        // Without the flag the wheel is left as it is, with no hand to show where to tap.
        if (!level.get("wheelTap", false)) continue;
        // A child of the root and not of the wheel, so it doesn't turn or fall with it.
        wheel.wheelHandIndicator = addPointer(root, point(data));
        wheel.wheelHandIndicator->add<Animator>(Clip().scale({{0, 1}, {0.4f, 0.8f}, {0.8f, 1}}).loop());
    }
}

void addDrawArea(Object& root, LevelScript& script, const Data& level) {
    const Rect area = level.has("area") ? box(level["area"]) : usualArea;
    script.cantHitBorder = level.get("cantHitBorder", false);
    Object& object = root.addChild("DrawArea", area.centre());
    // A trigger, so things pass through the area and it only serves for detection.
    script.drawArea = addBoxCollider(object, area.size(), {.trigger = true});

    // The visible parts hang under a child of their own. Finishing the line hides them and leaves
    // the collider's object active.
    Object& look = object.addChild("Look");
    // The border is drawn from corner to corner around the centre, in local space, and closed by
    // its loop style. Its colour warns the player when the line must not touch it.
    const Vec2 half = area.size() / 2.f;
    addRectangle(look, area.size(), {.color = kit::violet.main.withAlpha(0.24f), .order = depth::drawArea});
    addLine(look, {.points = {-half, {half.x, -half.y}, half, {-half.x, half.y}},
                   .width = 0.09f,
                   .color = script.cantHitBorder ? kit::coral.main : colors::white,
                   .order = depth::drawArea,
                   .style = {.loop = true, .dash = 0.3f, .gap = 0.24f},
                   .worldSpace = false});
    addSprite(look, art("crayon"), {.at = {half.x - 0.55f, half.y - 0.55f}, .width = 0.7f, .order = depth::drawArea});
    DrawGameManager::OnLineDrawingComplete->subscribe(look, &Object::setActive, false);
}

void addCaption(Object& root, const Data& caption) {
    Canvas& canvas = addCanvas(root, "Caption", {.mode = CanvasMode::Camera, .order = depth::effects});
    // Turns a height in the level into canvas units measured from the camera's centre, at 100 to
    // the world unit. A y of 7.5 gives (7.5 - 5.5) * 100 = 200.
    const Place place{.at = {0, (within(caption["y"], 0, reach) - cameraHeight) * 100}, .size = {860, 96}};
    kit::pill(canvas, "Advice", caption["text"].text(), place, {.hue = kit::cream});
    DrawGameManager::OnLineDrawingComplete->subscribe(canvas.object(), &Object::setActive, false);
}

/// The corners of the hint: a list of points, or a ring.
std::vector<Vec2> hintCorners(const Data& hint) {
    // A list gives its points as they are. Anything else must have a ring and a radius.
    std::vector<Vec2> corners;
    if (hint.isList()) {
        for (const Data& corner : hint.items()) corners.push_back(point(corner));
        return corners;
    }
    constexpr float step = 30;
    // Runs from 90 to 480 degrees, which makes 14 points. The one at 450 closes the circle, and
    // the last goes 30 degrees past the start, so the hint shows strokes that overlap.
    for (float angle = 90; angle <= 450 + step; angle += step) {
        corners.push_back(point(hint["ring"]) + within(hint["radius"], 0.1f, 5) * direction(angle));
    }
    return corners;
}

void addHint(Object& root, const Data& level) {
    const std::vector<Vec2> corners = hintCorners(level["hint"]);
    // Two corners make the shortest path. The first is also needed for the hand's starting place.
    if (corners.size() < 2) level["hint"].fail("needs two points or more");
    auto& hint = root.addChild("Hint").add<DrawHintController>();
    hint.isWheelTapLevel = level.get("wheelTap", false);
    // The hand and the path both start hidden, and the controller holds a reference to each.
    hint.handTransform = addPointer(hint.object(), corners.front()).setActive(false);
    hint.parentTransform = hint.object().addChild("Path").setActive(false);
    const auto addDot = [&](Vec2 at) {
        addSprite(hint.parentTransform, art("dot"), {.at = at, .order = depth::effects});
    };
    // Each stretch gets its starting corner but not its end, which belongs to the next one, so
    // shared corners aren't dotted twice. A stretch of 1 gives round(1 / 0.36) = 3 dots, at 0, a
    // third and two thirds. Very short ones still get one dot.
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const float count = std::max(1.f, std::round(distance(corners[i - 1], corners[i]) / dotSpacing));
        for (float dot = 0; dot < count; ++dot) addDot(lerp(corners[i - 1], corners[i], dot / count));
    }
    // The end of the last stretch, which the loop leaves out.
    addDot(corners.back());
}

} // namespace

void buildLevel(Object& root, int number) {
    buildLevel(root, Data::load("vuzu_va_dodev/levels/" + std::to_string(number) + ".json"));
}

// The script is added first, because addDrawArea writes to it. The hint is required and the
// caption is optional.
void buildLevel(Object& root, const Data& level) {
    auto& script = root.add<LevelScript>();
    script.isWheelLevel = !level.items("wheels").empty();
    const Sprite sky = level["sky"].choice<Sprite>(
        {{"morning", art("morning")}, {"evening", art("evening")}, {"night", art("night")}});
    // The sky is checked even if the scene has no backdrop to show it.
    if (auto* backdrop = findComponent<Backdrop>()) backdrop->sprite = sky;

    addDrawArea(root, script, level);
    addTerrain(root, level);
    addLooseThings(root, level);
    addFallingWheels(root, level);
    for (const Data& lift : level.items("lifts")) addLift(root, lift);
    for (const Data& feet : level.items("enemies")) addEnemy(root, point(feet));
    for (const Data& feet : level.items("fliers")) addEnemy(root, point(feet), true);
    // Checked only after the lifts, enemies and fliers are built, since an ordinary lift brings
    // its own enemy and is enough by itself.
    if (!root.getInChildren<DrawEnemy>()) level.fail("has no enemy");
    addHint(root, level);
    if (level.has("caption")) addCaption(root, level["caption"]);
}

} // namespace fb::vuzu_va_dodev
