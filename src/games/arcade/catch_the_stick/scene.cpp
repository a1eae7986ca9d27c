/*
 * Lays out the whole scene in code and hands the game component what it needs to run it. The level
 * counter picks one of four settings, which decides the backdrop, the stick and clamp pictures and
 * whether anything drifts by. The game component is made before the sticks, the hand and the
 * panels, because each of those steps stores references to its objects in it. Sticks and hand in
 * turn refer back to the game, so catches can be reported to it.
 */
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

// Keep this at or above the largest entry of LvlSizeCatchCount, now 7, or that level asks for more
// catches than there are sticks.
constexpr int stickCount = 8;
constexpr float stickSpacing = 1.2f;
constexpr float stickY = 4.1f;
constexpr float ownGravity = 1.3f;

/// Each of the first levels is played somewhere else, and later levels go round them again.
struct Setting {
    const char* name;
    /// What the wind carries across the scene, if anything.
    bool drifts;
};

const Setting settings[] = {{"lake", true}, {"beach", false}, {"forest", true}, {"village", true}};

// The remainder keeps the index inside the table for each level: level 6 gives 6 % 4 = 2, the
// forest.
const Setting& settingOf(int level) {
    return settings[level % std::size(settings)];
}

std::string art(const Setting& setting, const char* piece = "") {
    return std::string("catch_the_stick/") + setting.name + piece;
}

void addSticks(Object& scene, Game& game, const Setting& setting) {
    for (int index = 0; index < stickCount; ++index) {
        // Centres the row on x = 0: index 0 gives (0 - 3.5) * 1.2 = -4.2 and index 7 gives 4.2.
        // Dividing by 2.f matters, since whole-number division would give 3 and shift the row by
        // half a spacing.
        const float x = (index - (stickCount - 1) / 2.f) * stickSpacing;
        Object& stick = scene.addChild("Stick", {x, stickY});
        // The hue's name becomes part of the picture's name below, so each setting needs a stick
        // picture for each hue reached here.
        const kit::Hue& hue = kit::brightHues[index % kit::brightHues.size()];
        auto& trigger = stick.add<CatchStickTrigger>();
        trigger.catchTheStickScripts = game;
        trigger.rb = addBody2D(stick, {.type = BodyType::Kinematic, .gravityScale = ownGravity});
        trigger.collider = addBoxCollider(stick, {0.5f, 3.4f}, {.trigger = true});
        trigger.picture = addSprite(stick, art(setting, "_stick_") + std::string(hue.name), {.order = 1}).object();
        game.rblist.push_back(trigger.rb);
        // The clamp belongs to the scene and not to the stick, so it stays up when the stick
        // falls. Order 2 draws it over the stick's order 1.
        addSprite(scene, art(setting, "_clamp"), {.at = {x, stickY + 1.8f}, .order = 2});
    }
}

void addHand(Object& scene, Game& game) {
    // The layer must match the stick trigger's playerMask, which is built from the same handLayer.
    Object& object = scene.addChild("Hand", {0, -4.5f}).setTag(handTag).setLayer(handLayer);
    // Low in the palm, so that a stick is well inside the hand when it is caught.
    addBoxCollider(object, {1.3f, 0.6f}, {.offset = {0, -0.9f}, .trigger = true});
    auto& hand = object.add<MoveHandsCatchTheStick>();
    hand.catchTheStickScripts = game;
    hand.OpenHand = addSprite(object, "catch_the_stick/open", {.at = {0, 0.3f}, .width = 3.4f}).object();
    // Starts hidden, so that one of the two pictures shows. Order 3 brings the closed fingers in
    // front of a caught stick.
    hand.Closedhand =
        addSprite(object, "catch_the_stick/closed", {.width = 2.8f, .order = 3}).object().setActive(false);
    // Two empty objects mark the corners of the hand's range. They hang from the scene, since as
    // children of the hand they would move along with it. The 4.4 reaches just past the outer
    // sticks at 4.2.
    hand.LeftBottomlimit = scene.addChild("LeftBottom", {-4.4f, -6});
    hand.RightTopLimint = scene.addChild("RightTop", {4.4f, 0.3f});
    game.MoveHandsCatch = hand;
    game.OpenHand = hand.OpenHand;
    game.Closehand = hand.Closedhand;
}

void addDrift(Object& scene, const Setting& setting) {
    if (!setting.drifts) return;
    // Compares the text, not the pointers. Renaming the village in the table would turn its fall
    // into a sideways breeze.
    const bool falls = std::string_view(setting.name) == "village";
    addParticles(scene.addChild("Breeze", falls ? Vec2{0, 9.8f} : Vec2{-5.8f, -1}), "Drift",
                 {.sprites = {art(setting, "_drift")},
                  .rate = falls ? 6.f : 2.5f,
                  .shape = EmitShape::Fan,
                  .box = falls ? Vec3{11, 0, 0} : Vec3{0, 5, 0},
                  .heading = falls ? -100.f : -12.f,
                  .spread = 14,
                  .life = falls ? 14.f : 7.f,
                  .speed = falls ? Range{0.9f, 1.5f} : Range{1.4f, 2.4f},
                  .size = falls ? Range{0.12f, 0.26f} : Range{0.22f, 0.38f},
                  .spin = {-120, 120},
                  .tumble = {90, 220},
                  .prewarm = falls});
}

void addResultPanel(Canvas& canvas, Game& game) {
    auto panel =
        kit::panel(canvas, "Result", {.title = "Well Caught!", .icon = "catch_the_stick/closed", .hue = kit::amber});
    game.resultTitle = panel.title();
    game.CounterCatchTextGameOver = panel.bigNumber();
    panel.button("Next", {.label = "Next level", .icon = "kit/next"}).onClick(game, &Game::NextFun);
    panel.button("Replay", {.label = "Play again", .icon = "kit/replay", .hue = kit::sky})
        .onClick(game, &Game::ReplayFun);
    // Silent, since the way to the next game plays its own click.
    Button& tryFruitMerge = panel.textButton("FruitMerge", "Try Fruit Merge");
    // Must come before onClick below, or the game's own handler would be cleared as well.
    tryFruitMerge.clicked.clear();
    game.NextBtn = tryFruitMerge.onClick(game, &Game::NextBtnFromGunFire).object();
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
    // The setting is read once, while building, so a changed level counter shows when the scene is
    // next built.
    const Setting& setting = settingOf(GameManager::Instance->CatchStickCount);
    addBackdrop(scene, art(setting));
    addDrift(scene, setting);
    addNextGameIcon(scene);
    auto& game = scene.addChild("Game").add<Game>();
    game.GameName = "CatchTheStick";
    game.LvlSizeCatchCount = {3, 5, 6, 7};
    // Gravities and waits share one index, so both lists must stay equally long. The first pair is
    // 0.6 with 3.2 seconds, the last 1.8 with 2.6.
    game.LvlWiseGravity = {0.6f, 0.9f, 1.3f, 1.8f};
    // Each is longer than the hand stays shut, and than a fall.
    game.LvlWiseWaitTime = {3.2f, 3, 2.8f, 2.6f};
    addSticks(scene, game, setting);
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
