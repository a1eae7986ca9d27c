/*
 * Builds the game's scene in code and registers it with its templates. buildScene creates the
 * manager first, and the helpers then hand it a reference to each piece they make, so that the
 * manager can drive views it didn't build. The order matters in one place: the reward bar hangs on
 * the header, so the header comes first. The stage selection and the theme transition are separate
 * templates with components of their own. install() ties it together by registering the builders
 * under their names.
 */
#include "engine/assets/assets.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/shooting/zozev_adu/game_play_manager.hpp"
#include "games/shooting/zozev_adu/panels.hpp"
#include "games/shooting/zozev_adu/templates.hpp"
#include "kit/kit.hpp"
#include "monetization/app/rewarded_video_ad_caller.hpp"
#include "shell/shell.hpp"

namespace fb::zozev_adu {
namespace {

using Game = ZozevAduGamePlayManager;

// One look shared by a row of the stage selection and by a transition. `emblem` and `face` are
// names passed to art(), and `name` is both shown to the player and matched against the transition
// named in a stage's record.
struct Theme {
    const char* name;
    const char* emblem;
    const char* face;
    kit::Hue hue;
};

// The order is that of the selection's rows, from the top. Renaming a theme means changing the
// records that name it, or the transition won't find it.
constexpr std::array<Theme, 5> themes{{{"Orchard", "red_apple", "oak", kit::mint},
                                       {"Desert", "cactus", "sandstone", kit::amber},
                                       {"Glacier", "snowman", "ice", kit::sky},
                                       {"Volcano", "fire", "basalt", kit::coral},
                                       {"Galaxy", "planet", "crystal", kit::violet}}};
// Whole groups only: 103 logs would still make 20 groups, and the last three would have no entry.
constexpr int groupCount = logCount / Game::levelsPerGroup;

void addSounds(Object& scene, Game& game) {
    auto& sounds = scene.addChild("Sounds").add<KnifeSoundManager>();
    sounds.efxSource = addAudioSource(sounds.object(), {.loop = true});
    sounds.btnSfx = "zozev_adu/button";
    sounds.timeSfx = "zozev_adu/timer";
    game.gameOverSfx = "zozev_adu/game_over";
    game.bossFightStartSounds = assets::clips("zozev_adu/boss_start_");
    game.bossFightEndSounds = assets::clips("zozev_adu/boss_end_");
}

void addTable(Object& scene, Game& game) {
    // The log hangs above the middle of the view and the knife waits straight below it, so a throw
    // needs no aim, only timing.
    game.circleSpawnPoint = scene.addChild("CircleSpawnPoint", {0, 1.05f});
    game.KnifeSpawnPoint = scene.addChild("KnifeSpawnPoint", {0, -2.5f});
    // Log numbers start at 1, and the last one is included.
    for (int number = 1; number <= localLogCount; ++number) game.LocalLvl.push_back(number);
    game.circlePrefabs = lastResortLogs();
    game.ApplePrefab = appleTemplates();
    game.knifePrefab = knifeTemplate();
    game.clashParticle = clashTemplate();
}

// Builds what stays on screen during play: the stage plate with its dots, the score, the button to
// the stages, the knife counter and the tutorial hand. Most parts are handed to the game for later
// updates.
void addHeader(Canvas& canvas, Game& game) {
    Object& header = addBox(canvas, "Header");
    game.TopHeaderUi = header;
    Image& plate = addPlate(header, "Stage", {.at = {0, -115}, .size = {440, 160}, .anchor = anchor::top},
                            {.color = kit::ink.main.withAlpha(0.85f), .radius = 56});
    game.lblStage = kit::label(plate, "StageLabel", "", {.at = {0, 30}, .size = {380, 76}}, {.size = 62});
    Object& dots = addBox(plate, "Dots", {.at = {0, -38}, .size = {380, 56}});
    dots.add<RowLayout>(LineLayoutOptions{.spacing = 26});
    for (int dot = 0; dot < Game::levelsPerGroup; ++dot) {
        // The last stage of a group is its boss, which gets a skull of 56 pixels in place of the
        // usual mark of 34.
        const bool isBoss = dot == Game::levelsPerGroup - 1;
        const Place place{.size = Vec2(isBoss ? 56 : 34)};
        game.stageIcons.emplace_back(addImage(dots, "Dot", art(isBoss ? "skull" : "flash"), place));
    }
    game.stageIconActiveColor = kit::amber.light;
    game.stageIconNormalColor = kit::mutedOnLight;
    game.lblScore =
        kit::pill(header, "Score", "0", {.at = {-150, -110}, .size = {250, 110}, .anchor = anchor::topRight},
                  {.icon = "kit/star", .hue = kit::cream});
    game.SelectionBtn =
        kit::button(header, "Stages", {.at = {-100, -270}, .size = kit::squareButton, .anchor = anchor::topRight},
                    {.icon = "kit/list", .hue = kit::sky, .silent = true})
            .onClick(game, &Game::SelectionPanalOpen)
            .object()
            .setActive(false);

    // The counter's origin is its lowest icon, so the stack grows upward from the bottom right
    // corner. Thirteen knives, 40 apart, reach 480 above it.
    auto& counter =
        addBox(header, "KnifeCounter", {.at = {-130, 260}, .anchor = anchor::bottomRight}).add<KnifeCounter>();
    counter.knifeIcon = knifeIconTemplate();
    counter.deactiveColor = kit::ink.lip.withAlpha(0.35f);
    game.KnifeCounters = counter;
    game.tutorial = kit::hand(header, {.path = {{130, -560}}, .caption = "Tap to throw!", .captionAt = {0, -300}});
}

// Builds the tray of skins at the left edge. It hangs on game.TopHeaderUi, which addHeader() must
// have set.
void addRewardBar(Game& game) {
    // The bar's two stops are in coarse units, of which each is this many pixels.
    constexpr float unit = 2.5f;
    Object& holder =
        addBox(game.TopHeaderUi, "RewardBarHolder", {.at = {30, 620}, .anchor = anchor::bottomLeft}).setScale(unit);
    // The bar starts tucked away, at -46.9 * 2.5 = -117.25 pixels from its holder. Fully out it
    // stands at 53.25.
    game.KnifeBarRect = addBox(holder, "RewardBar", {.at = {Game::barTuckedAway, 0}});
    Image& tray = addPlate(game.KnifeBarRect, "Tray", {.size = {156, 850}},
                           {.color = kit::ink.main.withAlpha(0.85f), .radius = 40});
    // A tap between two tiles ends at the tray instead of going through to what lies behind it.
    tray.setTakesTouches(true);
    // This cancels the holder's scale, so sizes and places inside the tray are in plain pixels
    // again.
    tray.object().setScale(1 / unit);
    for (int skin = 0; skin < skinCount; ++skin) {
        // Tiles run downward in steps of 138: skin 0 is at 345 and skin 5 at -345. Six fit in the
        // tray's height of 850; a seventh would land at -483, past the lower edge at -425.
        const Place place{.at = {0, 345 - 138 * skin}, .size = {128, 128}};
        Button& tile = kit::button(tray, "ZozevAduKnife" + std::to_string(skin), place, {.hue = kit::sky});
        kit::icon(tile, "Knife", skinPicture(skin), {.at = {0, 6}, .size = {44, 140}}).object().setLocalAngle(-45);
        tile.onClick(game, &Game::SetKnifeOnReward, skin);
        // Skin 0 has no lock, so there is one knife that can always be picked.
        if (skin > 0) addRewardLock(tile, {.placement = "ZozevAduKnife", .badgeSize = 52});
    }
    const auto addToggle = [&](const char* name, const Sprite& picture) -> Object& {
        // The toggle stands outside the tray's right edge, 111 pixels from the centre against the
        // tray's 78. With the bar tucked away, the tray ends about 9 pixels off the screen while
        // the toggle starts about 24 pixels inside it, so the bar can still be pulled out.
        const Place place{.at = {176, -330}, .size = {130, 130}};
        return kit::button(tray, name, place, {.icon = picture, .hue = kit::amber, .silent = true})
            .onClick(game, &Game::HideRewardBar)
            .object();
    };
    game.LeftbarBtn = addToggle("OpenBar", art("dagger"));
    game.RightBarBtn = addToggle("CloseBar", "kit/back").setActive(false);
}

// `words` is both the name of the view and the text on its ribbon. The view is returned hidden,
// and the sign pops in each time it is shown.
Object& addAnnouncement(Canvas& canvas, const char* words, const Sprite& picture, const kit::Hue& hue) {
    Image& view = addImage(canvas, words, art("orchard"), fillParent(), {.color = rgb(0x8C86B8)});
    Object& sign = addBox(view, "Sign", {.at = {0, 120}});
    addImage(sign, "Rays", art("boss_halo"), {.at = {0, 140}, .size = {1000, 1000}});
    kit::icon(sign, "Picture", picture, {.at = {0, 140}, .size = {460, 460}});
    kit::label(kit::slab(sign, "Ribbon", {.at = {0, -230}, .size = {880, 200}}, hue), "Words", words, fillParent(30),
               {.size = 104});
    kit::popInWhenShown(sign);
    return view.object().setActive(false);
}

// Builds the panel that follows a miss: a dial with the score inside a running timer, then the
// buttons to play on or start over.
void addOfferPanel(Canvas& canvas, Game& game) {
    auto panel = kit::panel(canvas, "Offer", {.title = "Game Over"});
    game.adsShowViewBg = panel.object();
    game.adsShowView = panel.card();
    Object& dial = panel.row("Dial", 340);
    const Place ring{.size = {330, 330}};
    addImage(dial, "Track", art("timer_ring"), ring, {.color = kit::cream.lip});
    // The same ring lies over the track in a brighter colour, and its clockwise fill shows the
    // time that is left.
    game.adTimerImage =
        addImage(dial, "Timer", art("timer_ring"), ring, {.color = kit::amber.main, .fill = Fill::Clockwise});
    kit::label(dial, "ScoreTitle", "SCORE", {.at = {0, 70}, .size = {170, 50}},
               {.size = 40, .color = kit::mutedOnLight});
    game.adSocreLbl = kit::label(dial, "FinalScore", "0", {.at = {0, -24}, .size = {200, 150}},
                                 {.size = 140, .color = kit::ink.main});
    // One label serves both fields, so text written through either replaces what the other showed.
    game.gameOverSocreLbl = game.adSocreLbl;
    Object& best = kit::slab(dial, "NewBest", {.at = {260, 110}, .size = {240, 90}}, kit::violet).setLocalAngle(-12);
    kit::label(best, "Words", "New best!", fillParent(12), {.size = 42});
    game.newBestScore = best;
    game.gameOverStageLbl = panel.caption("");

    // The button and the lock it carries answer separately. A tap on the button itself goes
    // straight to AdShowSucessfully(), while a tap on the lock's own button goes to OnShowAds().
    Button& playOn = panel.button("ZozevAduContinue", {.label = "Continue", .icon = "kit/video", .silent = true});
    playOn.onClick(game, &Game::AdShowSucessfully);
    // The group lets the offer be faded as a whole. The button may already have one, so it is
    // reused if found.
    game.continueOffer = playOn.object().getOrAdd<CanvasGroup>();
    auto& lock = addRewardLock(playOn, {.placement = "ZozevAduContinue", .once = true, .badgeSize = 0});
    lock.CanChildOn = true;
    lock.btn_obj->require<Button>().onClick(game, &Game::OnShowAds);
    panel.button("Replay", {.label = "Try again", .icon = "kit/replay", .hue = kit::sky, .silent = true})
        .onClick(panel.object().add<ButtonManager>(), &ButtonManager::ReplayFunZozevAduRestartONCurrent);
}

// Builds the reward view and wires its component. Nothing is stored in the game: the component
// starts its own reveal when it is enabled.
void addKnifeRewardPanel(Canvas& canvas) {
    auto panel = kit::panel(canvas, "KnifeReward", {.title = "New Knife", .hue = kit::amber});
    auto& reward = panel.object().add<KnifeClaimReward>();
    // The list follows the skin numbers, because SetCurrentImage() uses the current skin as an
    // index into it.
    for (int skin = 0; skin < skinCount; ++skin) reward.AllknifeSp.push_back(skinPicture(skin));
    Object& stand = panel.row("Stand", 520);
    addPlate(stand, "Disc", {.size = {500, 500}}, {.color = kit::violet.main, .radius = 250});
    addImage(stand, "Rays", art("boss_halo"), {.size = {500, 500}});
    // Tinted dark, this picture serves as the silhouette. The same knife lies over it in full
    // colour and is uncovered from the bottom up.
    reward.KnifeImage = addImage(stand, "Knife", skinPicture(0), {.size = {150, 480}}, {.color = kit::ink.main});
    reward.KnifeImage->object().setLocalAngle(-30);
    reward.KnifeImageTop = addImage(reward.KnifeImage, "Fill", skinPicture(0), fillParent(),
                                    {.preserveAspect = true, .fill = Fill::FromBottom});
    // The reveal fills the very image that shows the coloured knife, so both fields must keep
    // pointing at the same one.
    reward.FillImgae = reward.KnifeImageTop;
    reward.ParticleSystem = kit::addBurst(reward.KnifeImage, "Confetti", {.kind = kit::Burst::Confetti, .radius = 420});
    Button& claim = panel.button("Claim", {.label = "Claim"});
    // The skin is stored first, and then the panel hides itself.
    claim.onClick(reward, &KnifeClaimReward::ClaimReward).onClick(panel.object(), &Object::setActive, false);
    // reveal() hides these and brings them back at its end, so a button left out of the list could
    // be pressed during the fill.
    reward.btns = {claim.object()};
    reward.buttonAnimatorwith = panel.card().add<ButtonAnimatorwithAll>();
    reward.buttonAnimatorwith->buttons = reward.btns;
    reward.heatedbet = reward.KnifeImage->object().add<HeartBeatAnimationEffect>();
    // The beat stays off until reveal() has finished and switches it on.
    reward.heatedbet->setEnabled(false);
}

/// What a selection entry shows: a picture over the number of its first stage.
Object& addEntryFace(ObjectArg parent, const Place& place, const Sprite& picture, int stage) {
    Object& face = addBox(parent, "Face", place);
    kit::icon(face, "Picture", picture, {.at = {0, 30}, .size = {92, 92}});
    kit::label(face, "Number", std::to_string(stage), {.at = {0, -44}, .size = {150, 56}}, {.size = 46});
    return face;
}

// Lays out one entry for each group, with a row for each theme. Each entry has an open face in the
// button, and a shade and a locked face above it; ZozevAduSelection::onEnable() chooses between
// them.
void buildSelection(Object& object) {
    // The groups must divide evenly among the themes. With 20 groups there are 4 columns, but 22
    // would also give 4, and group 20 would then ask for a sixth theme.
    constexpr int columns = groupCount / themes.size();
    object.rect().setPlace(fillParent());
    auto& selection = object.add<ZozevAduSelection>();
    Object& grid = kit::panel(object, "Groups",
                              {.title = "Stages", .hue = kit::sky, .width = 940, .lift = 90, .startsShown = true})
                       .row("Grid", 1000);
    for (int group = 0; group < groupCount; ++group) {
        const Theme& theme = themes[group / columns];
        const int stage = group * Game::levelsPerGroup + 1;
        // The 1.5 centres four columns. Group 6 is in row 1, column 2, which puts it at x = 0.5 *
        // 205 = 102.5 and y = 400 - 200 = 200; its first stage is 31.
        const Place place{.at = {(group % columns - 1.5f) * 205, 400 - group / columns * 200}, .size = {184, 184}};
        Button& entry = kit::button(grid, groupKey(group), place, {.hue = theme.hue});
        // The four lists are read with one index, so each pass must add exactly one item to each.
        // The button is named by groupKey(), and that name is the key its open state is stored
        // under.
        selection.ClicableBtn.emplace_back(entry.onClick(selection, &ZozevAduSelection::SelectKnife, stage));
        selection.Unlocked.emplace_back(addEntryFace(entry, fillParent(), art(theme.emblem), stage));
        // These lie over the button rather than in it, or they would fade with it.
        selection.UnlockedDark.emplace_back(
            addPlate(grid, "Shade", place, {.color = kit::ink.main.withAlpha(0.5f), .radius = 44}).object());
        selection.Locked.emplace_back(addEntryFace(grid, place, "kit/lock", stage));
    }
}

void buildTransition(Object& object) {
    object.rect().setPlace(fillParent());
    auto& transition = object.add<UnlockLevelTransition>();
    // The five lists grow together, one item for each theme, because a single index reads them
    // all.
    for (const Theme& theme : themes) {
        transition.TransitionName.emplace_back(theme.name);
        transition.levelName.emplace_back(theme.name);
        transition.topSp.push_back(art(theme.emblem));
        transition.CircleSp.push_back(art(theme.face));
        transition.levelColor.push_back(theme.hue.light);
    }
    transition.BgImage = addImage(object, "Background", art("orchard"), fillParent(), {.color = rgb(0x8C86B8)});
    // The background covers the screen and takes the touches, so a tap doesn't reach the game
    // underneath.
    transition.BgImage->setTakesTouches(true);
    Object& sign = addBox(object, "Sign", {.at = {0, 100}});
    addImage(sign, "Rays", art("boss_halo"), {.size = {1200, 1200}});
    transition.CircleBack = addPlate(sign, "Back", {.size = {640, 640}}, {.radius = 320});
    transition.Circle = addImage(sign, "Log", art("oak"), {.size = {560, 560}});
    transition.top = kit::icon(sign, "Emblem", art("red_apple"), {.at = {0, 400}, .size = {260, 260}});
    Object& ribbon = kit::slab(sign, "Ribbon", {.at = {0, -440}, .size = {720, 200}}, kit::violet);
    transition.levelText = kit::label(ribbon, "Theme", "", fillParent(30), {.size = 104});
    kit::popInWhenShown(sign);
}

// The manager has to exist before the helpers run, since they write into it and bind buttons to
// its methods.
void buildScene(Object& scene) {
    Camera& camera = addCamera(scene, {.size = 5});
    addNextGameIcon(scene);
    auto& game = scene.addChild("Game").add<Game>();
    game.Camshake = camera.object().add<CameraShake>();
    game.background = addBackdrop(scene, art("orchard"));
    game.CanNewThemeThisOne = true;
    addSounds(scene, game);
    addTable(scene, game);

    Canvas& canvas = addCanvas(scene, "Hud");
    addHeader(canvas, game);
    addRewardBar(game);
    game.bossFightStart = addAnnouncement(canvas, "Boss Fight!", art("swords"), kit::coral);
    game.bossFightEnd = addAnnouncement(canvas, "Boss Defeated!", "kit/trophy", kit::mint);
    game.TransitionHolds = addBox(canvas, "TransitionHolds");
    addOfferPanel(canvas, game);
    addKnifeRewardPanel(canvas);
    // Left hidden and empty here, as the selection itself is a template of its own. The button
    // back out of it is built apart and also starts hidden.
    game.SelectionHolds = addBox(canvas, "SelectionHolds").setActive(false);
    game.SelectionBtnBack =
        kit::button(canvas, "SelectionBack", {.at = {0, 290}, .size = {440, 140}, .anchor = anchor::bottom},
                    {.label = "Back", .hue = kit::coral, .silent = true})
            .onClick(game, &Game::SelectionPanalClose)
            .object()
            .setActive(false);
}

} // namespace

// Nothing is built yet: the scene and the two panels are registered as functions to be called on
// demand. The panels are tied to packName, while the scene is not.
void install() {
    scenes::define("ZozevAdu", buildScene);
    defineLogs();
    templates::define(selectionAsset, buildSelection, packName);
    templates::define(transitionAsset, buildTransition, packName);
}

} // namespace fb::zozev_adu
