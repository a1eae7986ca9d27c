/*
 * Lays out the reef, the HUD and the game-over panel, and connects them to BubbleUpScripts through
 * its public fields. The bubbles to be popped are only described here, as one template for each
 * hue, and SpawnBubble instantiates them later. The fish and the small bubbles are for show and
 * run on their own components, with no link to the game.
 */
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/arcade/bubble_up/game.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::bubble_up {
namespace {

using Game = BubbleUpScripts;

constexpr float bubbleRadius = 0.55f;

// Sets the parts that both bubble classes have under the same names: body, picture and spray. The
// collider is left to bubbleTemplate, as BubbleBlastAuto has none.
template <class Bubble>
Bubble& makeBubble(Object& object, const kit::Hue& hue) {
    auto& bubble = object.add<Bubble>();
    // Without gravity the body keeps the velocity the bubble gives it.
    bubble.body = addBody3D(object, {.gravityScale = 0, .continuous = true});
    bubble.picture =
        addSprite(object, "bubble_up/bubble_" + std::string(hue.name), {.width = 2 * bubbleRadius, .order = 2});
    bubble.spray = kit::addBurst(object, "Spray", {.colors = {hue.light, colors::white}, .radius = 240});
    return bubble;
}

Template bubbleTemplate(const kit::Hue& hue) {
    // First and last keys are equal, so the loop has no jump.
    const Clip wobble = Clip().stretch({{0, {1.05f, 0.95f}}, {0.4f, {0.95f, 1.05f}}, {0.8f, {1.05f, 0.95f}}}).loop();
    // Runs at each spawn, long after this function has returned, so hue and wobble are captured by
    // value.
    return {"Bubble", [hue, wobble](Object& object) {
                auto& bubble = makeBubble<BubbleBlast>(object, hue);
                bubble.collider = addCapsuleCollider3D(object, bubbleRadius, 2 * bubbleRadius, {.trigger = true});
                // The wobble goes on the picture, which leaves the bubble's own scale to
                // InScreaseSpeed.
                bubble.picture->object().add<Animator>(wobble);
            }};
}

void addFish(Object& scene, const Sprite& picture, float y, float width, float crossingTime) {
    auto& fish = addSprite(scene, picture, {.at = {0, y}, .width = width, .color = rgb(0xE0F3FF)});
    // Eight units in crossingTime seconds, so 11 gives about 0.73 a second. The clip then starts
    // over from the right.
    const Clip swim = Clip().offset({{0, {4, 0}}, {crossingTime, {-4, 0.4f}, Ease::Linear}}).loop();
    fish.object().add<Animator>(swim);
}

void addSeaLife(Object& scene) {
    addFish(scene, "bubble_up/tropical_fish", 2.4f, 0.9f, 11);
    addFish(scene, "bubble_up/blowfish", -0.6f, 0.75f, 17);
    addFish(scene, "bubble_up/fish", 4.1f, 0.6f, 14);
    auto& jelly = addSprite(scene, "bubble_up/jellyfish", {.at = {-2.5f, 1.2f}, .width = 0.8f, .color = rgb(0xF4FAFF)});
    // A soft pink glow, so that the jellyfish shines out of the blue instead of sinking into it.
    addSprite(jelly.object(), "kit/glow", {.width = 3.4f, .order = -1, .color = rgb(0xFFB0E8, 0.85f)});
    jelly.object().add<Animator>(Clip().offset({{0, {0, 0}}, {2.5f, {0, 0.5f}}, {5, {0, 0}}}).loop());
    auto& fizz = scene.addChild("Fizz").add<BubbleUpOnWin>();
    for (const float x : {-2.3f, 2.2f, -0.9f, 1.1f}) {
        // Built switched off. BubbleUpOnWin turns them on a second apart, in the order of the x
        // values above, and each then rises and pops.
        Object& small = fizz.object().addChild("SmallBubble", {x, -2.4f}).setActive(false);
        makeBubble<BubbleBlastAuto>(small, kit::sky);
        fizz.objects.emplace_back(small);
    }
}

void addHud(Canvas& canvas, Game& game) {
    game.scoreText = kit::pill(canvas, "Score", "0", kit::topCentre, {.icon = "bubble_up/bubble_sky"});
    // The trigger name has to match the one OnBubblePopped sets.
    game.AnimText =
        game.scoreText->object().add<Animator>().onTrigger("Scale", Clip().scale({{0, 1}, {0.07f, 1.35f}, {0.2f, 1}}));
    game.FillBar = kit::bar(canvas, "Health", {.at = {20, -250}, .size = {760, 60}, .anchor = anchor::top});
    kit::icon(canvas, "Heart", "kit/heart", {.at = {-380, -250}, .size = {110, 110}, .anchor = anchor::top});
    kit::hand(canvas, {.path = {{0, -100}},
                       .caption = "Pop bubbles to fill the bar",
                       .captionAt = {0, 200},
                       .hidesAtFirstTouch = true});
}

void addGameOverPanel(Canvas& canvas, Game& game) {
    auto panel = kit::panel(canvas, "GameOver", {.title = "Game Over", .icon = "kit/trophy", .hue = kit::sky});
    game.GameOverScore = panel.bigNumber();
    Object& best = panel.row("Best", 100);
    game.GameOverScoreBest = kit::pill(best, "BestScore", "0", {.size = {300, 96}}, {.icon = "kit/crown"});
    game.BestTag = kit::slab(best, "BestTag", {.at = {250, 10}, .size = {180, 84}}, kit::amber).setLocalAngle(10);
    kit::label(game.BestTag, "Text", "NEW", fillParent(8), {.size = 48});

    Object& offer = panel.row("Offer", kit::wideButton.y);
    // Shares its row with the Continue button and is what remains there once endGame hides that
    // button.
    kit::label(offer, "Spent", "No continues left", fillParent(30), {.size = 48, .color = kit::mutedOnLight});
    Button& playOn =
        kit::button(offer, "BubbleContinueLock", {.size = kit::wideButton}, {.label = "Continue", .icon = "kit/video"});
    playOn.onClick(game, &Game::ConTinuseAfterReward);
    addRewardLock(playOn, {.placement = "BubbleUpContinue", .once = true, .badgeSize = 0});
    game.GameOverContinuse = playOn.object();

    // Both handlers are needed: Replay sends the events, and ReplayFun is the shell's part.
    panel.button("Replay", {.label = "Play again", .icon = "kit/replay", .hue = kit::violet, .silent = true})
        .onClick(game, &Game::Replay)
        .onClick(game.object().add<ButtonManager>(), &ButtonManager::ReplayFun);
    game.GameOver = panel.object();
}

void buildScene(Object& scene) {
    addCamera(scene, {.size = 5.2f, .at = {0, 0.9f, -10}});
    addBackdrop(scene, "bubble_up/reef");
    addNextGameIcon(scene);
    addSeaLife(scene);

    auto& game = scene.addChild("Game").add<Game>();
    // Replaces the default 0.1, so rising from 2 to the top speed of 8 takes 100 spawns instead of
    // 60.
    game.speedIncrease = 0.06f;
    game.Parent = scene.addChild("Bubbles");
    for (const kit::Hue& hue : {kit::coral, kit::amber, kit::mint, kit::violet}) {
        game.bubbleTemplates.push_back(bubbleTemplate(hue));
    }
    Canvas& canvas = addCanvas(scene, "Hud");
    addHud(canvas, game);
    addGameOverPanel(canvas, game);
}

} // namespace

void install() {
    scenes::define("BubbleUp", buildScene);
}

} // namespace fb::bubble_up
