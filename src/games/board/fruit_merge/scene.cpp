/*
 * Builds both scenes from one layout and wires its parts into one manager. The theme picks the
 * pictures, and whether it is woodTheme also decides which boosters and bubbles are shown. The
 * order matters: the manager comes first, then the lists by kind, which the header and the ladder
 * read while they are built.
 */
#include "engine/core/screen.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/board/fruit_merge/booster_button.hpp"
#include "games/board/fruit_merge/game_manager.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::fruit_merge {
namespace {

using Game = FruitMergGameManager;

constexpr float cameraSize = 7;
// The long side of the screen spans 14 units, twice cameraSize; this turns fruit radii into pixels
// for the bursts.
constexpr float pixelsPerUnit = screen::longSide / (2 * cameraSize);
// Where the inner faces of the walls stand. With the dropper at its leftmost, -3.31, a kind 4
// fruit of radius 0.48 reaches -3.79, just clear of the wall.
constexpr float wallX = 3.8f;
constexpr float floorY = -4.1f;
constexpr float topBarY = 2.5f;
/// In pixels, above the bottom of the screen.
constexpr float boosterY = 272;

void addKinds(Object& scene, Game& game, const Theme& theme) {
    // Each list is filled in order of kind, so that a kind serves as its index.
    for (int kind = 0; kind < kindCount; ++kind) {
        game.fruitPrefabs.push_back(fruitTemplate(theme, kind));
        game.FruitOpenFaceSp.push_back(theme.picture(kind, "open"));
        game.FruitSprite.push_back(theme.picture(kind));
        // Preview icons grow from 76 for kind 0 to 196 for kind 10, much less steeply than the
        // fruits themselves.
        game.PostedFruit.emplace_back(76 + 12 * kind);
        const kit::BurstLook juice{.colors = {theme.juice[kind], colors::white},
                                   .radius = 90 + radii[kind] * pixelsPerUnit * 1.4f};
        game.Particle.emplace_back(kit::addBurst(scene, "Juice", juice));
    }
}

void addContainer(Object& scene, Game& game) {
    constexpr float thickness = 4;
    for (const float side : {-1.f, 1.f}) {
        // The centre lies at 3.8 + 2 = 5.8, which puts the inner face at wallX. The walls run from
        // -10 up to 50, far above the dropper.
        addBoxCollider(scene.addChild("Wall", {side * (wallX + thickness / 2), 20}), {thickness, 60});
    }
    addBoxCollider(scene.addChild("Floor", {0, floorY - thickness / 2}), {3 * wallX, thickness});

    game.SquireLine = scene.addChild("SquireLine", {0, topBarY});
    // onTriggerStay knows the bar by this name. It hangs under SquireLine, so hiding the line
    // during a last chance switches the trigger off too.
    addBoxCollider(game.SquireLine->addChild(topBarName), {2 * wallX, 0.1f}, {.trigger = true});
    addLine(game.SquireLine, {.points = {{0.2f - wallX, topBarY}, {wallX - 0.2f, topBarY}},
                              .width = 0.06f,
                              .color = kit::coral.main,
                              .style = {.dash = 0.2f, .gap = 0.2f}});
}

void addDropper(Object& scene, Canvas& canvas, Game& game) {
    auto& dropper = scene.addChild("Dropper", {0, FruitMergDropper::height}).add<FruitMergDropper>();
    dropper.game = game;
    // Given in the dropper's own space, so the line moves along with it; it reaches down 7.52
    // units to the floor.
    dropper.yellowLine = addLine(dropper, {.points = {{0, 0}, {0, floorY - FruitMergDropper::height}},
                                           .width = 0.09f,
                                           .color = kit::amber.main,
                                           .style = {.gap = 0.22f},
                                           .worldSpace = false})
                             .object();
    dropper.HandIndiCator = kit::hand(
        canvas, {.path = {{-200, 240}, {200, 240}}, .caption = "Drop fruit. Two alike merge!", .captionAt = {0, -40}});
    game.fruitMergDropper = dropper;
}

void addSounds(Game& game) {
    // Four sources let four clips overlap before playOnFreeSource has to reuse one.
    for (int i = 0; i < 4; ++i) game.MyAudio.emplace_back(addAudioSource(game.object()));
    // addScore picks by a bool, so small must stay at 0 and large at 1.
    game.FruitMergClip = {"fruit_merge/merge_small", "fruit_merge/merge_large"};
    game.FruitMergClip2 = "fruit_merge/squash";
}

Object& addBubble(Canvas& canvas, const char* caption, float x) {
    const Place place{.at = {x, -104}, .size = {140, 140}, .anchor = anchor::top};
    Image& bubble = addPlate(canvas, caption, place, {.color = kit::cream.main, .radius = 70});
    Image& tab = addPlate(bubble, "Tab", {.at = {0, -6}, .size = {120, 48}, .anchor = anchor::bottom},
                          {.color = kit::coral.main, .radius = 24});
    kit::label(tab, "Caption", caption, fillParent(), {.size = 36});
    return bubble.object();
}

void addHeader(Canvas& canvas, Game& game) {
    // Only the wood theme shows the held fruit, so there the score is narrower and further left to
    // make room for a second bubble.
    const bool showsHeldFruit = !game.IsNotWoodThemeFruitMerg;
    const Place scorePlace{
        .at = {showsHeldFruit ? -170 : -90, -104}, .size = {showsHeldFruit ? 290 : 400, 128}, .anchor = anchor::top};
    game.scoreText = kit::pill(canvas, "Score", "0", scorePlace, {.hue = kit::cream});
    game.RectPos[0] = addBubble(canvas, "Next", 245);
    // Made in both themes even where it is hidden, since the preview reads its position as the
    // target of a slide.
    game.RectPos[1] = addBubble(canvas, "Now", 80).setActive(showsHeldFruit);
    for (Ref<Image>& slot : game.MoveRect) {
        slot = addImage(canvas, "Preview", game.FruitSprite[0], {.anchor = anchor::top});
        slot->object().setScale(0);
    }
}

/// Shows which kind each merge leads to.
void addLadder(Canvas& canvas, const Game& game) {
    const Place place{.at = {0, -290}, .size = {960, 100}, .anchor = anchor::top};
    Image& ladder = addPlate(canvas, "Ladder", place, {.color = kit::cream.main.withAlpha(0.7f), .radius = 50});
    for (int kind = 0; kind < kindCount; ++kind) {
        // Kind 0 lands at -424, kind 5 at -4 and kind 10 at 416.
        const Place rung{.at = {(kind - largestKind / 2) * 84 - 4, 0}, .size = Vec2(62 + 4 * kind)};
        addImage(ladder, "Kind", game.FruitSprite[kind], rung);
    }
}

// What sets one booster button apart from another. usedKey names both the placement of the lock
// and the settings entry that the booster writes on use.
struct Booster {
    const char* lockName;
    const char* usedKey;
    const char* icon;
    kit::Hue hue;
    void (Game::*use)();
};

constexpr Booster hammer{"FruitHammerLock", keys::hammerUsed, "fruit_merge/hammer", kit::sky, &Game::HammerFunCaller};
constexpr Booster upgrade{"FruitUpgradeLock", keys::upgradeUsed, "fruit_merge/wand", kit::violet, &Game::FruitUpGrade};
constexpr Booster clean{"FruitCleanLock", keys::cleanUsed, "fruit_merge/broom", kit::mint, &Game::CleanFunCaller};

void addBoosterButton(Canvas& canvas, Game& game, const Booster& booster, float x) {
    const Place place{.at = {x, boosterY}, .size = {160, 156}, .anchor = anchor::bottom};
    Button& button = kit::button(canvas, booster.lockName, place, {.icon = booster.icon, .hue = booster.hue});
    auto& lock = addRewardLock(button, {.placement = booster.usedKey, .once = true});
    auto& state = button.object().add<RewardOnIconInFruitMerg>(lock, booster.usedKey);
    button.onClick(game, booster.use).onClick(state, &RewardOnIconInFruitMerg::CheckCleanChangs);
    // Puts the button among those that arm hides until the booster is over.
    game.DisableObjectOnHammer.emplace_back(button.object());
}

void addHammer(Object& scene, Game& game) {
    // The parent travels and its child swings, so moving and turning do not disturb each other.
    game.HammerTrans = scene.addChild("Hammer", hammerRest);
    // It swings about the end of its handle, so that its head comes down on the fruit.
    const Sprite picture = Sprite("fruit_merge/hammer").withPivot({0.92f, 0.08f});
    auto& tool = addSprite(game.HammerTrans, picture, {.at = {2.1f, 0.1f}, .width = 2.2f, .order = 10});
    // HammerfunCo waits 0.4 seconds before the hit, the time at which this reaches 32, so change
    // both together. The clip ends at 0.9, before the coroutine sets the value to 2.
    const Clip swing = Clip().angle({{0, 0}, {0.28f, -35}, {0.4f, 32, Ease::InQuad}, {0.55f, 20}, {0.9f, 0}});
    game.HammerAnim = tool.object().add<Animator>().onValue("Hammer", 1, swing).onValue("Hammer", 2, Clip());
}

void addBoosters(Object& scene, Canvas& canvas, Game& game) {
    // update ignores taps in the wood theme, so the two boosters that need a target are left out
    // there, and HammerTrans stays empty.
    if (game.IsNotWoodThemeFruitMerg) {
        addBoosterButton(canvas, game, hammer, -220);
        addBoosterButton(canvas, game, upgrade, 0);
        addHammer(scene, game);
    }
    addBoosterButton(canvas, game, clean, game.IsNotWoodThemeFruitMerg ? 220 : 0);

    // Active from arm until the end of the booster's coroutine. The prompt is its child and shows
    // only with it.
    game.DropDropOnHammer = kit::shield(canvas, "DropDropOnHammer", colors::clear).setActive(false);
    const Place prompt{.at = {0, boosterY}, .size = {480, 110}, .anchor = anchor::bottom};
    game.tapPrompt = kit::pill(game.DropDropOnHammer, "Prompt", "Tap a fruit", prompt).object().parent();
    // The last argument must match the trigger that allowBooster sets.
    game.TostMsg = kit::notice(canvas, "Drop a few more fruits first", {.at = {0, -300}, .size = {800, 130}}, "tost")
                       .require<Animator>();
}

void addLastChancePanel(Canvas& canvas, Game& game) {
    auto panel =
        kit::panel(canvas, "LastChance", {.title = "Last Chance", .icon = "fruit_merge/watermelon", .hue = kit::amber});
    // addScore writes to each number in finalScores, so scoring reaches the panel before it opens.
    game.finalScores.emplace_back(panel.bigNumber());
    panel.caption("Clear some fruit and play on");
    Button& playOn = panel.button("FruitContinueLock", {.label = "Continue", .icon = "kit/video"});
    playOn.onClick(game, &Game::LastChangeBtnFunCaller);
    addRewardLock(playOn, {.placement = "FruitMergContinue", .once = true, .badgeSize = 0});
    // Silent, since its handler plays the click, as the replay's does.
    Button& noThanks = panel.textButton("NoThanks", "No thanks");
    noThanks.clicked.clear();
    noThanks.onClick(game, &Game::NoThanksFruitMerg);
    game.LastChangePananl = panel.object();
}

void addGameOverPanel(Canvas& canvas, Game& game) {
    auto panel = kit::panel(canvas, "GameOver", {.title = "Game Over", .icon = "kit/trophy"});
    game.finalScores.emplace_back(panel.bigNumber());
    panel.button("Replay", {.label = "Play again", .icon = "kit/replay", .silent = true})
        .onClick(game, &Game::RePlayBtnClick);
    game.GameOverPanal = panel.object();
}

void buildScene(Object& scene, const Theme& theme) {
    addCamera(scene, {.size = cameraSize});
    addBackdrop(scene, theme.backdrop);
    addNextGameIcon(scene);

    // Made before the dropper, so that it starts first and has the queue ready.
    auto& game = scene.addChild("Game").add<Game>();
    // Compares addresses, so a copy of woodTheme would count as the other theme. It must be set
    // before addHeader and addBoosters read it.
    game.IsNotWoodThemeFruitMerg = &theme != &woodTheme;
    addKinds(scene, game, theme);
    addSounds(game);
    addContainer(scene, game);

    Canvas& canvas = addCanvas(scene, "Hud");
    addHeader(canvas, game);
    addLadder(canvas, game);
    addDropper(scene, canvas, game);
    addBoosters(scene, canvas, game);
    addLastChancePanel(canvas, game);
    addGameOverPanel(canvas, game);
}

} // namespace

void install() {
    scenes::define("FruitMergNewTheme", [](Object& scene) { buildScene(scene, picnicTheme); });
    // FruitMergGameManager::start compares the active scene with this name before it shows the
    // home and next-game buttons.
    scenes::define("FruitMerg", [](Object& scene) { buildScene(scene, woodTheme); });
}

} // namespace fb::fruit_merge
