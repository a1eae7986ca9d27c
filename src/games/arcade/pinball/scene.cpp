/*
 * Lays out the pinball table and wires it to its managers. Walls, flippers, bumpers and the drain
 * are physics objects placed in world units, while the rings that time the targets are canvas
 * images at the matching pixels. Balls and targets are handed to the game as templates, since they
 * come and go during play. Tags tie the parts together: a ball finds the game by its tag and tells
 * bumper, drain and target apart in the same way.
 */
#include "engine/core/scene.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/arcade/pinball/game.hpp"
#include "kit/kit.hpp"
#include "shell/flow/next_game_icon.hpp"

namespace fb::pinball {
namespace {

using Game = PinBallGameManager;

// Turns table positions into canvas ones: the target point {-3.4, 3.6} has its ring at {-340,
// 360}.
constexpr float pixelsPerUnit = 100;
// Also the radius of the arch, so that the straight walls run into it without a step.
constexpr float halfWidth = 4.7f;
// The lamps sit 0.15 outside the line on which the ball bounces.
constexpr float railRadius = 4.85f;
constexpr float archY = 2.6f;
constexpr float ballRadius = 0.34f;
constexpr float flipperDroop = 28;
// Twice the droop, so a flipper travels from 28 degrees below level to 28 degrees above it.
constexpr float flipperSwing = 56;
// The right side of the table, which the left one mirrors.
const Vec2 laneTop{halfWidth, -3.3f};
const Vec2 laneEnd{2.2f, -4.98f};
// The flippers are 1.97 long. At rest their tips are about 1.1 apart, which lets a ball 0.68 wide
// fall through; when level the gap is about 0.66.
const Vec2 flipperPivot{2.3f, -5.3f};

const Vec2 targetPoints[] = {{0, 5.9f}, {-3.4f, 3.6f}, {3.4f, 3.6f}, {0, 0.4f}, {-3.3f, -0.4f}, {3.3f, -0.4f}};
const Vec2 obstacles[] = {{-1.7f, 2}, {1.7f, 2}, {-1.8f, 4.9f}, {1.8f, 4.9f}};

void buildBall(Object& ball) {
    // Continuous detection keeps a fast ball from passing through the thin fence between two
    // steps, and the frozen rotation keeps its picture upright.
    addBody2D(
        ball,
        {.mass = 0.4f, .gravityScale = 1.05f, .linearDamping = 0.1f, .freeze = {.rotation = true}, .continuous = true});
    addCircleCollider(ball, ballRadius, {.material = {.friction = 0, .bounce = 0.2f}});
    addTrail(ball, {.width = 0.5f, .color = colors::white.withAlpha(0.4f), .lifetime = 0.18f, .order = 4});
    ball.add<PinBallBallController>().spriteRenderer =
        addSprite(ball, "pinball/ball", {.width = 2 * ballRadius, .order = 5});
}

void buildTarget(Object& target) {
    // As a trigger the target does not deflect the ball, which flies on through it and scores in
    // onTriggerEnter.
    addCircleCollider(target.setTag(targetTag), 0.7f, {.trigger = true});
    kit::popInWhenShown(addSprite(target, "pinball/target", {.order = 2}));
}

// A bumper built hidden takes no part until it is made active, and then pops in.
void addBumper(Object& parent, Vec2 at, bool shown) {
    Object& bumper = parent.addChild("Bumper", at).setTag(bumperTag).setActive(shown);
    addCircleCollider(bumper, 0.52f, {.material = {.bounce = 0.95f}});
    kit::popInWhenShown(addSprite(bumper, "pinball/bumper", {.order = 2}));
}

// Builds either flipper from one description: side is -1 for the left and 1 for the right, and it
// mirrors the pivot, the droop, the shape and the limits.
Body2D& addFlipper(Object& scene, float side, Collider2D& fence) {
    Object& flipper = scene.addChild("Flipper", flipperPivot * Vec2{side, 1}).setAngle(side * flipperDroop);
    const float facing = side > 0 ? 180 : 0;
    // Comes before the rubber because addTable takes the first sprite it finds under the flipper
    // as the one to tint with the theme.
    addSprite(flipper, "pinball/flipper", {.order = 4, .angle = facing});
    addSprite(flipper, "pinball/flipper_rubber", {.order = 5, .angle = facing});
    // The strong gravity drops the flipper back to its rest as soon as no torque holds it up.
    Body2D& body = addBody2D(flipper, {.mass = 6, .gravityScale = 9, .continuous = true});
    // The end of the lane is about a third of a unit from the pivot, so the fence is ignored to
    // keep the flipper from catching on it.
    addPolygonCollider(flipper,
                       {{0, 0.26f}, {-side * 1.85f, 0.13f}, {-side * 1.97f, 0}, {-side * 1.85f, -0.13f}, {0, -0.26f}})
        .ignore(fence);
    // Limits count from the drooping start. The right flipper starts at 28 and may turn by -56, to
    // -28; the left one does the reverse.
    addHinge(flipper, {.limits = side > 0 ? HingeLimits{-flipperSwing, 0} : HingeLimits{0, flipperSwing}});
    return body;
}

void addTable(Object& scene, Game& game) {
    game.backgroundSpriteRenderer = addSprite(scene, "pinball/field", {.order = -3});
    game.fenceSpriteRenderer = addSprite(scene, "pinball/fence", {.at = {0, -6.4f}, .order = 2});
    game.ushapeSpriteRenderer = addSprite(scene, "pinball/rail", {.order = 3});
    // One unbroken line: up the right lane, over the arch in steps of 5 degrees from right to
    // left, and down the left lane. The points must stay in this order, and the bottom stays open
    // for the drain.
    std::vector<Vec2> rail{laneEnd, laneTop};
    for (float angle = 0; angle <= 180; angle += 5) rail.push_back(Vec2{0, archY} + halfWidth * direction(angle));
    rail.insert(rail.end(), {laneTop * Vec2{-1, 1}, laneEnd * Vec2{-1, 1}});
    auto& fence = addPolylineCollider(scene.addChild("Fence"), rail, 0.05f);
    game.leftFlipperRigid = addFlipper(scene, -1, fence);
    game.rightFlipperRigid = addFlipper(scene, 1, fence);
    game.leftFlipperSpriteRenderer = game.leftFlipperRigid->object().getInChildren<SpriteRenderer>();
    game.rightFlipperSpriteRenderer = game.rightFlipperRigid->object().getInChildren<SpriteRenderer>();
    // Its upper edge is at -9.7 + 2 = -7.7, below the flippers, and it is far wider than the table
    // so that no ball falls past it.
    addBoxCollider(scene.addChild("Drain", {0, -9.7f}).setTag(drainTag), {60, 4});

    addBumper(scene, {0, 3.5f}, true);
    game.obstacleManager = scene.addChild("Obstacles");
    // Hidden at first; CheckAndUpdateValue brings them in one by one in this order as the score
    // grows.
    for (const Vec2& at : obstacles) addBumper(*game.obstacleManager, at, false);
    // Above the middle bumper, which sends the ball off to one side: a player has about three seconds to find it
    // before it comes down to the flippers.
    game.ballPoint = scene.addChild("BallPoint", {0, 6.8f});
}

/// The painted things and the lamps, which keep their own colours in every theme.
void addDecor(Object& scene) {
    // The printed inserts, the shade along the walls and the wooden cabinet around the field.
    addSprite(scene, "pinball/print", {.order = -2});
    addSprite(scene, "pinball/ringed_planet", {.at = {-2.7f, -2.3f}, .width = 2.3f, .order = -1});
    addSprite(scene, "pinball/rocket", {.at = {2.7f, -2.2f}, .width = 1.9f, .order = -1});
    for (const float side : {-1.f, 1.f}) {
        addSprite(scene, "pinball/high_voltage", {.at = {side * 4, -6.3f}, .width = 1.4f, .order = 4});
    }
    constexpr int lamps = 19;
    constexpr float flashTime = 0.4f;
    const kit::Hue hues[] = {kit::amber, kit::coral, kit::mint};
    for (int i = 0; i < lamps; ++i) {
        const int turn = i % std::size(hues);
        // Nineteen lamps leave eighteen gaps, so they stand 10 degrees apart and both ends of the
        // arch get one.
        const Vec2 at = Vec2{0, archY} + railRadius * direction(180.f * i / (lamps - 1));
        const float from = flashTime * turn;
        // The colours flash in turn, starting at 0, 0.4 and 0.8 seconds. The cycle of 1.6 seconds
        // has one more share than there are colours, so all lamps rest for the last 0.4.
        const float cycle = flashTime * (std::size(hues) + 1);
        const Clip blink =
            Clip().scale({{from, 1}, {from + flashTime / 2, 1.5f}, {from + flashTime, 1}, {cycle, 1}}).loop();
        auto& lamp = addSprite(scene, "pinball/lamp", {.at = at, .order = 4, .color = hues[turn].light});
        lamp.object().add<Animator>(blink);
    }
}

void addTargetPoints(Canvas& canvas, Game& game) {
    game.targetPointManager = addBox(canvas, "TargetPoints");
    for (const Vec2& at : targetPoints) {
        // The rings start hidden, and CreateTarget shows the one it picks. They must be direct
        // children of this box, since the draw is made among its children.
        addImage(game.targetPointManager, "Point", "pinball/timer", {.at = at * pixelsPerUnit},
                 {.fill = Fill::Clockwise})
            .object()
            .setActive(false);
    }
}

void addHud(Canvas& canvas, PinBallUIManager& hud, PinBallScoreManager& scores) {
    hud.score = kit::pill(canvas, "Score", "0", kit::topCentre, {.icon = "kit/star", .hue = kit::cream});
    // The state's name has to match the one that AddScore plays.
    scores.scoreAnimator =
        hud.score->object().add<Animator>().addState(Clip("NewScore").scale({{0, 1}, {0.08f, 1.45f}, {0.25f, 1}}));

    auto panel = kit::panel(canvas, "Buttons", {.title = "Pinball", .icon = "pinball/target", .hue = kit::violet});
    hud.scoreInScoreBg = panel.bigNumber();
    hud.bestScore = kit::pill(panel.row("Best", 100), "BestScore", "0", {.size = {300, 96}}, {.icon = "kit/crown"});
    panel.paragraph("Hold left or right to flip.\nHit the star before time is up!");
    panel.button("Play", {.label = "Play", .icon = "kit/play", .silent = true})
        .onClick(hud, &PinBallUIManager::HandlePlayButton);
    // Kept so that the same panel can serve twice: it opens as the start screen and is retitled
    // when the game is over.
    hud.title = panel.title();
    hud.buttons = panel.object();
}

void buildScene(Object& scene) {
    addCamera(scene);
    addNextGameIcon(scene);
    auto& scores = scene.addChild("Scores").add<PinBallScoreManager>();
    auto& sounds = scene.addChild("Sounds").add<PinBallSoundManager>();
    sounds.audioSource = addAudioSource(sounds.object());

    // Without this tag a new ball could not find its manager in awake.
    auto& game = scene.addChild("Game").setTag(managerTag).add<Game>();
    game.ballPrefab = {"Ball", buildBall};
    game.targetPrefab = {"Target", buildTarget};
    game.backgroundColor = {rgb(0xFF7FB0), rgb(0xFF9F85), rgb(0x5CF2D0), rgb(0x6CC4FF), rgb(0xC29BFF)};
    addTable(scene, game);
    addDecor(scene);

    Canvas& canvas = addCanvas(scene, "Hud");
    addTargetPoints(canvas, game);
    auto& hud = canvas.object().add<PinBallUIManager>();
    hud.gameManager = game;
    addHud(canvas, hud, scores);
}

} // namespace

void install() {
    scenes::define("Pinball", buildScene);
}

} // namespace fb::pinball
