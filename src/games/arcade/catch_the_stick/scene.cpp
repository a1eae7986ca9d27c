#include "engine/core/scene.hpp"
#include "engine/particles/particles.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/arcade/catch_the_stick/game.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::catch_the_stick {
namespace {

using Game = CatchTheStickScripts;

constexpr int stickCount = 8;
constexpr float stickSpacing = 1.2f;
constexpr float stickY = 4.1f;
constexpr float ownGravity = 1.3f;

void addSticks(Object& scene, Game& game) {
    for (int index = 0; index < stickCount; ++index) {
        const float x = (index - (stickCount - 1) / 2.f) * stickSpacing;
        Object& stick = scene.addChild("Stick", {x, stickY});
        const kit::Hue& hue = kit::brightHues[index % kit::brightHues.size()];
        auto& trigger = stick.add<CatchStickTrigger>();
        trigger.catchTheStickScripts = game;
        trigger.rb = addBody2D(stick, {.type = BodyType::Kinematic, .gravityScale = ownGravity});
        trigger.collider = addBoxCollider(stick, {0.5f, 3.4f}, {.trigger = true});
        trigger.picture = addSprite(stick, "catch_the_stick/stick_" + std::string(hue.name), {.order = 1}).object();
        game.rblist.push_back(trigger.rb);
        addSprite(scene, "catch_the_stick/clamp", {.at = {x, stickY + 1.8f}, .order = 2});
    }
}

void addHand(Object& scene, Game& game) {
    Object& object = scene.addChild("Hand", {0, -4.5f}).setTag(handTag).setLayer(handLayer);
    // Low in the palm, so that a stick is well inside the hand when it is caught.
    addBoxCollider(object, {1.3f, 0.6f}, {.offset = {0, -0.9f}, .trigger = true});
    auto& hand = object.add<MoveHandsCatchTheStick>();
    hand.catchTheStickScripts = game;
    hand.OpenHand = addSprite(object, "catch_the_stick/open", {.at = {0, 0.3f}, .width = 3.4f}).object();
    hand.Closedhand =
        addSprite(object, "catch_the_stick/closed", {.width = 2.8f, .order = 3}).object().setActive(false);
    hand.LeftBottomlimit = scene.addChild("LeftBottom", {-4.4f, -6});
    hand.RightTopLimint = scene.addChild("RightTop", {4.4f, 0.3f});
    game.MoveHandsCatch = hand;
    game.OpenHand = hand.OpenHand;
    game.Closehand = hand.Closedhand;
}

void addPetals(Object& scene) {
    addParticles(scene.addChild("Breeze", {-5.8f, -1}), "Petals",
                 {.sprites = {"catch_the_stick/petal"},
                  .rate = 2.5f,
                  .shape = EmitShape::Fan,
                  .box = {0, 5, 0},
                  .heading = -12,
                  .spread = 14,
                  .life = 7,
                  .speed = {1.4f, 2.4f},
                  .size = {0.22f, 0.38f},
                  .spin = {-120, 120},
                  .tumble = {90, 220}});
}

void addResultPanel(Canvas& canvas, Game& game) {
    auto panel =
        kit::panel(canvas, "Result", {.title = "Well Caught!", .icon = "catch_the_stick/closed", .hue = kit::amber});
    game.resultTitle = panel.title();
    game.CounterCatchTextGameOver = panel.bigNumber();
    panel.button("Next", {.label = "Next level", .icon = "kit/next"}).onClick(game, &Game::NextFun);
    panel.button("Replay", {.label = "Play again", .icon = "kit/replay", .hue = kit::sky})
        .onClick(game, &Game::ReplayFun);
    game.NextBtn = panel.textButton("FruitMerge", "Try Fruit Merge").onClick(game, &Game::NextBtnFromGunFire).object();
    for (const float x : {-300.f, 300.f}) {
        auto& confetti =
            kit::addBurst(panel.object(), "Confetti", {.kind = kit::Burst::Confetti, .radius = 650, .count = 45});
        confetti.object().setLocalPosition(Vec2{x, 300});
        game.Finalparticel.emplace_back(confetti);
    }
    game.GameOver = panel.object();
}

void buildScene(Object& scene) {
    addCamera(scene);
    addBackdrop(scene, "catch_the_stick/garden");
    addPetals(scene);
    addNextGameIcon(scene);
    auto& game = scene.addChild("Game").add<Game>();
    game.GameName = "CatchTheStick";
    game.LvlSizeCatchCount = {3, 5, 6, 7};
    game.LvlWiseGravity = {0.6f, 0.9f, 1.3f, 1.8f};
    // Each is longer than the hand stays shut, and than a fall.
    game.LvlWiseWaitTime = {3.2f, 3, 2.8f, 2.6f};
    addSticks(scene, game);
    addHand(scene, game);

    Canvas& canvas = addCanvas(scene, "Hud");
    game.CounterCatchText = kit::pill(canvas, "Caught", "", kit::topCentre, {.icon = "catch_the_stick/closed"});
    game.ToturialText = kit::hand(
        canvas,
        {.path = {{-300, -180}, {300, -180}}, .caption = "Drag under the falling sticks", .captionAt = {0, 40}});
    addResultPanel(canvas, game);
}

} // namespace

void install() {
    scenes::define("CatchTheStick", buildScene);
}

} // namespace fb::catch_the_stick
