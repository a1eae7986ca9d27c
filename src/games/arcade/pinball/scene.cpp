#include "engine/core/scene.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/arcade/pinball/game.hpp"
#include "kit/kit.hpp"

namespace fb::pinball {
namespace {

using Game = PinBallGameManager;

constexpr float pixelsPerUnit = 100;
constexpr float halfWidth = 4.7f;
constexpr float archY = 2.6f;
constexpr float ballRadius = 0.34f;
constexpr float flipperDroop = 28;
constexpr float flipperSwing = 56;
// The right side of the table, which the left one mirrors.
const Vec2 laneTop{halfWidth, -3.3f};
const Vec2 laneEnd{2.2f, -4.98f};
const Vec2 flipperPivot{2.3f, -5.3f};

const Vec2 targetPoints[] = {{0, 5.9f}, {-3.4f, 3.6f}, {3.4f, 3.6f}, {0, 0.4f}, {-3.3f, -0.4f}, {3.3f, -0.4f}};
const Vec2 obstacles[] = {{-1.7f, 2}, {1.7f, 2}, {-1.8f, 4.9f}, {1.8f, 4.9f}};

void buildBall(Object& ball) {
    addBody2D(
        ball,
        {.mass = 0.4f, .gravityScale = 1.05f, .linearDamping = 0.1f, .freeze = {.rotation = true}, .continuous = true});
    addCircleCollider(ball, ballRadius, {.material = {.friction = 0, .bounce = 0.2f}});
    addTrail(ball, {.width = 0.5f, .color = colors::white.withAlpha(0.4f), .lifetime = 0.18f, .order = 4});
    ball.add<PinBallBallController>().spriteRenderer =
        addSprite(ball, "pinball/ball", {.width = 2 * ballRadius, .order = 5});
}

void buildTarget(Object& target) {
    addCircleCollider(target.setTag(targetTag), 0.7f, {.trigger = true});
    kit::popInWhenShown(addSprite(target, "pinball/target", {.order = 2}));
}

void addBumper(Object& parent, Vec2 at, bool shown) {
    Object& bumper = parent.addChild("Bumper", at).setTag(bumperTag).setActive(shown);
    addCircleCollider(bumper, 0.52f, {.material = {.bounce = 0.95f}});
    kit::popInWhenShown(addSprite(bumper, "pinball/bumper", {.order = 2}));
}

Body2D& addFlipper(Object& scene, Game& game, float side, Collider2D& fence) {
    Object& flipper = scene.addChild("Flipper", flipperPivot * Vec2{side, 1}).setAngle(side * flipperDroop);
    game.themedParts.emplace_back(addSprite(flipper, "pinball/flipper", {.order = 4, .angle = side > 0 ? 180.f : 0.f}));
    Body2D& body = addBody2D(flipper, {.mass = 6, .gravityScale = 9, .continuous = true});
    addPolygonCollider(flipper,
                       {{0, 0.26f}, {-side * 1.85f, 0.13f}, {-side * 1.97f, 0}, {-side * 1.85f, -0.13f}, {0, -0.26f}})
        .ignore(fence);
    addHinge(flipper, {.limits = side > 0 ? HingeLimits{-flipperSwing, 0} : HingeLimits{0, flipperSwing}});
    return body;
}

void addTable(Object& scene, Game& game) {
    game.themedParts = {addSprite(scene, "pinball/field", {.order = -2}),
                        addSprite(scene, "pinball/fence", {.order = 3})};
    std::vector<Vec2> rail{laneEnd, laneTop};
    for (float angle = 0; angle <= 180; angle += 5) rail.push_back(Vec2{0, archY} + halfWidth * direction(angle));
    rail.insert(rail.end(), {laneTop * Vec2{-1, 1}, laneEnd * Vec2{-1, 1}});
    auto& fence = addPolylineCollider(scene.addChild("Fence"), rail, 0.05f);
    game.leftFlipperRigid = addFlipper(scene, game, -1, fence);
    game.rightFlipperRigid = addFlipper(scene, game, 1, fence);
    addBoxCollider(scene.addChild("Drain", {0, -9.7f}).setTag(drainTag), {60, 4});

    addBumper(scene, {0, 3.5f}, true);
    game.obstacleManager = scene.addChild("Obstacles");
    for (const Vec2& at : obstacles) addBumper(*game.obstacleManager, at, false);
    game.ballPoint = scene.addChild("BallPoint", {-3.8f, 1.8f});
}

void addTargetPoints(Canvas& canvas, Game& game) {
    game.targetPointManager = addBox(canvas, "TargetPoints");
    for (const Vec2& at : targetPoints) {
        addImage(game.targetPointManager, "Point", "pinball/timer", {.at = at * pixelsPerUnit},
                 {.fill = Fill::Clockwise})
            .object()
            .setActive(false);
    }
}

void addHud(Canvas& canvas, PinBallUIManager& hud, PinBallScoreManager& scores) {
    hud.score = kit::pill(canvas, "Score", "0", kit::topCentre, {.icon = "kit/star", .hue = kit::cream});
    scores.scoreAnimator =
        hud.score->object().add<Animator>().addState(Clip("NewScore").scale({{0, 1}, {0.08f, 1.45f}, {0.25f, 1}}));

    auto panel = kit::panel(canvas, "Buttons", {.title = "Pinball", .icon = "pinball/target", .hue = kit::violet});
    hud.scoreInScoreBg = panel.bigNumber();
    hud.bestScore = kit::pill(panel.row("Best", 100), "BestScore", "0", {.size = {300, 96}}, {.icon = "kit/crown"});
    panel.paragraph("Hold left or right to flip.\nHit the star before time is up!");
    panel.button("Play", {.label = "Play", .icon = "kit/play", .silent = true})
        .onClick(hud, &PinBallUIManager::HandlePlayButton);
    hud.buttons = panel.object();
}

void buildScene(Object& scene) {
    addCamera(scene);
    auto& scores = scene.addChild("Scores").add<PinBallScoreManager>();
    auto& sounds = scene.addChild("Sounds").add<PinBallSoundManager>();
    sounds.audioSource = addAudioSource(sounds.object());

    auto& game = scene.addChild("Game").setTag(managerTag).add<Game>();
    game.ballPrefab = {"Ball", buildBall};
    game.targetPrefab = {"Target", buildTarget};
    game.backgroundColor = {rgb(0xFF9CBE), rgb(0xFFC08F), rgb(0x86F7D4), rgb(0x8FD4FF), rgb(0xD2B5FF)};
    addTable(scene, game);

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
