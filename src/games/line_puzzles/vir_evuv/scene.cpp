/*
 * Assembles the gameplay scene in code and registers it by name, with the level button's template
 * and the levels. `buildScene` makes the background, the sounds and the managers first, then the
 * HUD, and last the panels that open over it. The small builders pass references around: each
 * creates its objects, stores them in the public fields of `UiManager`, the game or another
 * manager, and connects the buttons to their methods. Many objects start inactive or at zero scale
 * and wait for those managers to show them.
 */
#include "engine/animation/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/particles/particles.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/line_puzzles/vir_evuv/daily_challenges.hpp"
#include "games/line_puzzles/vir_evuv/displays.hpp"
#include "games/line_puzzles/vir_evuv/game_manager.hpp"
#include "games/line_puzzles/vir_evuv/housekeeping.hpp"
#include "games/line_puzzles/vir_evuv/late_buttons.hpp"
#include "games/line_puzzles/vir_evuv/level_map.hpp"
#include "games/line_puzzles/vir_evuv/level_timer.hpp"
#include "games/line_puzzles/vir_evuv/levels.hpp"
#include "games/line_puzzles/vir_evuv/line_tracer.hpp"
#include "games/line_puzzles/vir_evuv/lives.hpp"
#include "games/line_puzzles/vir_evuv/panels.hpp"
#include "games/line_puzzles/vir_evuv/sound_manager.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::vir_evuv {
namespace {

using Game = VirevuvGameManager;

// Both spawn points and the effects share this centre, so the bursts come from the middle of the
// figure.
const Vec2 boardCentre{0, 0.3f};
/// Heights on the HUD, from its middle.
constexpr float toolsY = 690;
constexpr float timerY = 614;
// The lives, the win ribbon and the words of praise all use this band.
constexpr float noticeY = 562;
// The map button on the left and the extra-lives button on the right share this height.
constexpr float sideToolsY = -510;
// The row of tools, the button for the next level and the boss's progress bar take turns here. The
// last two start hidden, and whoever shows one has to clear the others away.
constexpr float bottomBarY = -680;
/// The columns of buttons at either side.
constexpr float sideX = 436;

Image& iconOf(const Button& button) {
    // Works only for buttons that were made with an icon, since the child is required to exist.
    return button.object().child("Icon").require<Image>();
}

/// The game's handlers play its own click.
Button& addTool(ObjectArg parent, const char* name, Vec2 at, const Sprite& icon, const kit::Hue& hue,
                float side = 128) {
    return kit::button(parent, name, {.at = at, .size = Vec2{side}}, {.icon = icon, .hue = hue, .silent = true});
}

void addSky(Object& scene) {
    addBackdrop(scene, "vir_evuv/night");
    // Five new sparks a second that live 2.25 seconds on average keep about eleven in the sky.
    // Each grows from nothing and shrinks back, so none pops in or out. The prewarm fills the sky
    // from the first frame, and the order keeps the sparks just behind the touch surface.
    addParticles(scene, "Twinkles",
                 {.sprites = {"kit/spark"},
                  .colors = {colors::white.withAlpha(0.5f), kit::sky.light.withAlpha(0.5f)},
                  .rate = 5,
                  .shape = EmitShape::Fan,
                  .box = {10.8f, 14, 0},
                  .life = {1.5f, 3},
                  .speed = 0,
                  .size = {0.14f, 0.3f},
                  .sizeOverLife = {{0, 0}, {0.5f, 1}, {1, 0}},
                  .order = order::touchSurface - 1,
                  .prewarm = true})
        .object()
        .setPosition(Vec2{0, 2.5f});
}

void addSounds(Object& scene) {
    auto& sound = scene.addChild("VirevuvSoundManager").add<VirevuvSoundManager>();
    sound.gameplayMusicClip = "shell/music_vir_evuv";
    // The menu and the game share one track.
    sound.mainMenuMusicClip = sound.gameplayMusicClip;
    // The stroke's sound is the only one that loops. It has its own source, so that starting or
    // stopping it does not cut off an effect or a click.
    sound.lineDrawingSource = addAudioSource(sound.object(), {.loop = true});
    sound.SFX_Source = addAudioSource(sound.object());
    sound.SFX_UI_Source = addAudioSource(sound.object());
    sound.gameSoundSFX = {.buttonClickSound = "vir_evuv/click",
                          .toggleBtnSound = "vir_evuv/toggle",
                          .failSound = "vir_evuv/fail",
                          .winSound = "vir_evuv/win",
                          .confettiSound = "vir_evuv/confetti",
                          .slowWooshSound = "vir_evuv/whoosh",
                          .skullSound = "vir_evuv/skull",
                          .hardProgressionBarFill = "vir_evuv/bar_fill",
                          .timerTicSound = "vir_evuv/tick"};
}

void buildMarker(Object& marker) {
    // This runs when a marker is made from the template, not while the scene is built, so the
    // colour is the one the game holds at that moment.
    addSprite(marker, "vir_evuv/marker",
              {.width = 1.7f, .order = order::marker, .color = Game::Instance->tracingMarkerColor});
    addParticles(marker, "Stardust",
                 {.sprites = {"kit/spark"},
                  .colors = {kit::amber.light, colors::white},
                  .rate = 36,
                  .radius = 0.15f,
                  .life = {0.4f, 0.8f},
                  .speed = {0.3f, 1.4f},
                  .size = {0.18f, 0.42f},
                  .spin = {-120, 120},
                  .sizeOverLife = {{0, 1}, {1, 0.2f}},
                  .order = order::marker});
}

Game& addGame(Object& scene) {
    auto& game = scene.addChild("VirevuvGameManager").add<Game>();
    // The two spawn points lie on the same spot, so a figure keeps its place whether or not the
    // one for ads is used.
    game.levelSpawnPoint = scene.addChild("SpawnPoint", boardCentre);
    game.levelSpawnPoint_WithAds = scene.addChild("SpawnPointWithAds", boardCentre);
    game.dayModeTheme = dayTheme();
    // The hint's colour and the marker's are copied from the current theme here. A later change of
    // theme does not reach them by itself.
    game.hintMaterial = game.currentMode.tutorialHintLineColor;
    game.tracingMarkerPrefab = {"TracingMarker", buildMarker};
    game.tracingMarkerColor = game.currentMode.lineTraceColor.withAlpha(LineTracer::markerAlpha);

    Object& effects = scene.addChild("Effects", boardCentre);
    // A single sprite of rays that lives for two seconds. It reaches full size after a fifth of
    // its life, 0.4 seconds, and keeps it until the end. It does not play by itself, so the game
    // has to start it.
    game.GlowParticle = addParticles(effects, "Glow",
                                     {.sprites = {"kit/rays"},
                                      .colors = {kit::mint.light.withAlpha(0.3f)},
                                      .burst = 1,
                                      .life = 2,
                                      .speed = 0,
                                      .size = 12,
                                      .spin = 20,
                                      .sizeOverLife = {{0, 0.2f}, {0.2f, 1}},
                                      .order = order::glow,
                                      .autoPlay = false});
    game.levelTransitionEffect =
        kit::addBurst(effects, "Confetti", {.kind = kit::Burst::Confetti, .radius = 640, .count = 90});
    game.closeToWinParticles =
        kit::addBurst(effects, "NearlyThere", {.kind = kit::Burst::Sparkles, .radius = 520, .count = 22});
    return game;
}

void addIqBar(Canvas& canvas, UiManager& ui) {
    kit::Bar& bar = kit::bar(canvas, "LevelProgress", {.at = {40, toolsY}, .size = {520, 52}}, kit::amber);
    addPlate(bar, "Rim", fillParent(-3), {.color = kit::mutedOnLight, .radius = 30, .border = 4});
    // The slider sits on the same object as the bar and only carries the value: setting it fires
    // `changed`, which moves the visible fill. It is not interactable, so the player cannot drag
    // the progress.
    auto& slider = bar.object().add<Slider>();
    slider.setInteractable(false);
    slider.changed.subscribe(bar, &kit::Bar::setFillAmount);
    ui.levelProgressBar = slider;

    auto& iq = bar.object().add<IQBarScript>();
    iq.iqSlider = slider;
    // The pictures must be loaded in rising order, from "iq_0" to "iq_4", because their index is
    // the band. The face begins with the lowest.
    for (int band = 0; band < 5; ++band) iq.iqBarImages.emplace_back(fmt::format("vir_evuv/iq_{}", band));
    iq.iqBarImage =
        kit::icon(bar, "Face", iq.iqBarImages[0], {.at = {-30, 0}, .size = {112, 112}, .anchor = anchor::left});
}

void addTopRow(Canvas& canvas, UiManager& ui, DailyChallengeManager& daily, LevelSelectionManager& map) {
    const Place label{.at = kit::topCentre.at, .size = {520, 120}, .anchor = anchor::top};
    // The label is created empty; its text has to come from `UiManager`, which holds it.
    ui.levelNumTextGameplay = kit::pill(canvas, "LevelLabel", "", label);
    addIqBar(canvas, ui);

    Button& calendar = addTool(canvas, "Daily", {-sideX, toolsY - 10}, "vir_evuv/calendar", kit::sky);
    calendar.onClick(ui, &UiManager::OpenDailyRewardPanel);
    // The calendar and the map button both start inactive, so neither can be pressed until it is
    // switched on. The red dot is a child of the calendar and appears and disappears with it.
    daily.dailyChallengeUiBtn = calendar.object().setActive(false);
    daily.notificationDot = addImage(calendar, "Dot", "kit/disc_coral", {.at = {56, 56}, .size = {46, 46}});

    Button& levels = addTool(canvas, "Map", {-sideX, sideToolsY}, "kit/list", kit::sky);
    map.mapButton = levels.onClick(ui, &UiManager::ShowLevelSelection).object().setActive(false);
}

Object& addLateSparkles(const Button& button) {
    ParticleSystem& sparkles = kit::addBurst(button, "Sparkles", {.kind = kit::Burst::Sparkles, .radius = 130});
    // The burst plays by itself, but its object is inactive, so it goes off only when somebody
    // activates it.
    sparkles.options.autoPlay = true;
    return sparkles.object().setActive(false);
}

void addBottomBar(Canvas& canvas, UiManager& ui, Game& game) {
    constexpr float side = 150;
    const DayNightModeTheme& theme = game.currentMode;
    Object& foot = addBox(canvas, "Foot", {.at = {0, bottomBarY}, .size = {1080, side}});
    // The bar drops out of sight at the foot's lower edge when a level is won, rather than over the banner. The
    // slot leaves room above for the badges and the sparkles.
    constexpr float above = 160;
    // The slot is 310 high and its pivot sits 75 above its lower edge, at about 0.24. Placed on
    // the foot's middle, the slot ends exactly at the foot's lower edge and reaches 160 above its
    // upper one.
    constexpr Vec2 middle{0.5f, side / 2 / (side + above)};
    Object& slot = addBox(foot, "Slot", {.size = {1080, side + above}, .pivot = middle});
    // The mask cuts off whatever leaves the slot, which is what hides the bar as it slides down.
    slot.add<Mask>();
    // Anchored at the slot's pivot, so that its anchored position is its local one, (0, 0) at rest.
    Object& bar = addBox(slot, "BottomBar", {.size = {1080, side}, .anchor = {middle, middle}});
    ui.bottomUi = bar;

    // The four tools stand 220 apart around the middle. At 150 wide that leaves gaps of 70, and
    // 255 from the outer centres is still inside the 1080 of the bar.
    Button& help = addTool(bar, "Help", {-330, 0}, theme.tutorialBtnSprite, kit::violet, side);
    Button& retry = addTool(bar, "Retry", {-110, 0}, theme.retrySprite, kit::coral, side);
    Button& hint = addTool(bar, "Hint", {110, 0}, theme.hintSprite, kit::sky, side);
    Button& skip = addTool(bar, "Skip", {330, 0}, theme.skipSprite, kit::mint, side);
    // `UiManager` receives the icons rather than the buttons, so it can change a picture without
    // touching the button behind it.
    ui.tutorialUiBtn = iconOf(help.onClick(ui, &UiManager::OpenInitialTutorialScreen));
    ui.retryUiBtn = iconOf(retry.onClick(game, &Game::RestartLevel));
    ui.hintUiBtn = iconOf(hint.onClick(game, &Game::ShowHint));
    ui.skipUiBtn = iconOf(skip.onClick(game, &Game::SkipCurrentLevel));
    ui.hintBtn = hint;
    // The whole badge is kept for the hint, so that it can be hidden along with its disc. For the
    // skip button only the picture inside is kept.
    ui.hintAdsIcon = kit::badge(hint, theme.hintVideoIconSprite);
    ui.hintVideoIcon = ui.hintAdsIcon->child("Mark").require<Image>();
    ui.skipVideoIcon = kit::badge(skip, theme.skipVideoIconSprite).child("Mark").require<Image>();

    // The script sits on the foot and not on the buttons it controls, so it keeps running while
    // they are hidden. The sparkles are children of their button and move with it.
    auto& late = foot.add<BottomUiScript>();
    late.hint.button = hint.object();
    late.hint.particles = addLateSparkles(hint);
    late.skip.button = skip.object();
    late.skip.particles = addLateSparkles(skip);
}

void addWinPopUp(Canvas& canvas, UiManager& ui, Game& game) {
    Object& popup = addBox(canvas, "WinPopUp", {.at = {0, noticeY + 4}}).setActive(false);
    Object& ribbon = kit::slab(popup, "Ribbon", {.size = {560, 116}}, kit::mint);
    ui.tickUiIndicator = kit::icon(ribbon, "Tick", "kit/check", {.at = {-196, 6}, .size = {70, 70}});
    kit::label(ribbon, "Words", "Well done!", {.at = {44, 6}, .size = {400, 100}}, {.size = 74});
    // The group starts fully transparent and the animator starts disabled, so activating the popup
    // alone shows nothing. The entrance has to be enabled as well.
    auto& group = ribbon.add<CanvasGroup>(0.f);

    Clip entrance;
    // The ribbon is opaque after 0.15 seconds and overshoots to full size by 0.45. Its tilt swings
    // from -12 to 4 degrees and settles at 0 after 0.55 seconds.
    entrance.alpha(group, {{0, 0}, {0.15f, 1}}).scale({{0, 0.3f}, {0.45f, 1, Ease::OutBack}});
    entrance.angle({{0, -12}, {0.3f, 4}, {0.55f, 0}});
    game.WinPopUPAnim = ribbon.add<Animator>(entrance);
    game.WinPopUPAnim->setEnabled(false);
    game.canvasGroup = {group};
    game.WinPopUp = popup;

    // This dimming plate is added before the button for the next level, so that the button lies
    // over it.
    ui.levelCompleteScreen = addPlate(canvas, "LevelComplete", fillParent(), {.color = kit::ink.lip.withAlpha(0.6f)});
    ui.levelCompleteScreen->object().setActive(false);
    Button& next = addTool(canvas, "NextLevel", {0, bottomBarY}, "kit/next", kit::mint, 150);
    ui.nextUiBtn = iconOf(next.onClick(game, &Game::CaneInterOrMredads));
    ui.nextBtn = next.object().setActive(false);
    // A slow pulse that grows by a tenth and returns within a second. It begins and ends at scale
    // 1, so the loop has no visible jump.
    ui.nextBtnAnimator = ui.nextBtn->add<Animator>(Clip().scale({{0, 1}, {0.5f, 1.1f}, {1, 1}}).loop());
}

void addPunchWords(Canvas& canvas) {
    auto& script = addBox(canvas, "PunchWords").add<PunchWordsScript>();
    // All the words share one place and start hidden, so only one of them should be shown at a
    // time.
    const auto addWord = [&script](const char* word, float size, Color color) {
        Text& text = kit::label(script, word, word, {.at = {0, noticeY}, .size = {800, 160}},
                                {.size = size, .color = color, .outline = kit::ink.lip});
        script.punchWords.emplace_back(text.object().setLocalAngle(6).setActive(false));
    };
    // The order is the index in the list. The first word is much smaller than the other two, so
    // swapping entries changes how strong the praise looks.
    addWord("Wow!", 72, colors::white);
    addWord("Brilliant!", 120, kit::amber.light);
    addWord("Genius!", 120, kit::sky.light);
}

std::array<Ref<Image>, 2> addEyeGlows(Image& skull) {
    // The eyes are placed as shares of the skull's width, so that one helper fits both sizes. At
    // 460 they sit 87.4 to either side and 138 across; at 120 it is 22.8 and 36. The skull must
    // have its size before this is called.
    const float side = skull.rect().size().x;
    const auto addGlow = [&](float x) -> Image& {
        const Place eye{.at = Vec2{x, -0.04f} * side, .size = Vec2{0.3f * side}};
        return addImage(skull, "EyeGlow", "kit/glow", eye, {.color = kit::coral.main});
    };
    return {addGlow(-0.19f), addGlow(0.19f)};
}

void addBoss(Canvas& canvas, UiManager& ui, Game& game) {
    Image& intro = kit::icon(canvas, "BossIcon", "vir_evuv/skull", {.at = {0, 80}, .size = {460, 460}});
    // These glows simply belong to the intro picture. Only those on the progress bar are kept, for
    // its manager to use.
    addEyeGlows(intro);
    kit::label(intro, "Warning", "Boss level!", {.at = {0, -330}, .size = {800, 140}},
               {.size = 110, .color = kit::coral.light});
    game.bossIcon = intro.object().setActive(false);
    kit::popInWhenShown(intro);

    // The track lies 30 left of the middle to make room for the skull, whose centre is 50 beyond
    // the right end. The track runs from -380 to 320, and the skull reaches 430.
    const Place place{.at = {-30, bottomBarY + 10}, .size = {700, 56}};
    Image& track = addPlate(canvas, "ProgressionBar", place, {.color = kit::ink.lip, .radius = 28});
    ui.progressionBar = track.object().setActive(false);
    auto& bar = track.object().add<ProgressionBarManager>();
    bar.progressBarFill = addImage(track, "Fill", "vir_evuv/boss_fill", fillParent(8), {.fill = Fill::FromLeft});
    bar.bossIconImage = kit::icon(track, "Boss", "vir_evuv/skull", {.at = {400, 0}, .size = {120, 120}});
    const auto [left, right] = addEyeGlows(*bar.bossIconImage);
    bar.leftEyeGlow = left;
    bar.rightEyeGlow = right;
    // The star starts 10 inside the left end of the track, and the manager moves it towards the
    // skull.
    bar.handleToMove = kit::icon(track, "Handle", "kit/star", {.at = {-340, 0}, .size = {84, 84}}).object();
}

void addLives(Object& scene, Canvas& canvas, UiManager& ui) {
    // The manager lives on its own object and not on the bar it switches off. On the bar, it would
    // be disabled along with it and would lose its subscriptions to the start and restart events.
    auto& health = scene.addChild("PlayerHealthManager").add<PlayerHealthManager>();
    health.livesBar = addBox(canvas, "Lives", {.at = {0, noticeY}}).setActive(false);
    health.lifeIconTemplate = {"Life", [](Object& icon) {
                                   // The icons are shown at a scale of 0.8, so a heart is about 70
                                   // wide. With a spacing of 84 that leaves a gap of nearly 14.
                                   icon.rect().setSize({88, 80});
                                   icon.add<Image>("kit/heart");
                               }};
    Button& refill = addTool(canvas, "GetLives", {sideX, sideToolsY}, "kit/heart", kit::cream);
    ui.mainGetLifeBtn = refill.onClick(ui, &UiManager::GetLivesOnReward).object().setActive(false);
}

void addTimer(Canvas& canvas) {
    constexpr float trackWidth = 560;
    // The bar at its fullest takes only a share of the track. The rest, at the right end, is left
    // for the time.
    constexpr float barWidth = trackWidth * LevelTimerManager::fullTimerBar;
    auto& timer = addBox(canvas, "Timer").add<LevelTimerManager>();
    // The track has no height and draws nothing; it only gives the groove, the bar and the text a
    // common left and right end.
    Object& track = addBox(timer, "Track", {.at = {20, timerY}, .size = {trackWidth, 0}});
    // The groove starts at the track's left end and is 12 wider than the full bar. With heights of
    // 32 and 20 this leaves a rim of 6 all round.
    const Place groove{.at = {barWidth / 2, 0}, .size = {barWidth + 12, 32}, .anchor = anchor::left};
    addPlate(track, "Groove", groove, {.color = kit::ink.lip, .radius = 16});
    // The bar is created with no width, so nothing is filled until the timer sets it.
    timer.timerBar = addPlate(track, "Bar", {.size = {0, 20}, .anchor = anchor::left}, {.radius = 10});
    timer.timerText =
        kit::label(track, "Time", "", {.at = {-20, 0}, .size = {130, 56}, .anchor = anchor::right}, {.size = 44});
    timer.countdownText =
        kit::label(timer, "Countdown", "", {.size = {400, 400}}, {.size = 300, .outline = kit::ink.lip});
    timer.lifeConsumedEffect = kit::addBurst(timer.timerText, "TimeUp", {.colors = {kit::coral.main}});
}

void addSettings(Canvas& canvas, Button& gear, UiManager& ui) {
    const Ref<Object> panel = addSettingsPanel(canvas).object();
    // One press calls both handlers, in the order they were added: first that of `UiManager`, then
    // the one that shows the panel.
    gear.onClick(ui, &UiManager::OpenSettingsPanel).onClick(panel, &Object::setActive, true);
    ui.settingsUiBtn = iconOf(gear);
}

void buildScene(Object& scene) {
    addCamera(scene).object().add<CameraScreenResolution>();
    addSky(scene);
    addNextGameIcon(scene);
    addSounds(scene);
    // These helpers have no picture or place of their own, so they share one object.
    Object& housekeeping = scene.addChild("Housekeeping");
    housekeeping.add<FirstAdLaunchTimer>();
    housekeeping.add<NewABTestScript>();
    housekeeping.add<AbTestGameHandler>();
    housekeeping.add<FPSDisplay>();

    // The managers come before the HUD, because the builders below store references in them and
    // connect buttons to their methods.
    auto& daily = scene.addChild("DailyChallengeManager").add<DailyChallengeManager>();
    auto& map = scene.addChild("LevelSelectionManager").add<LevelSelectionManager>();
    auto& ui = scene.addChild("UiManager").add<UiManager>();
    // The marker's template and `addBottomBar` read colours and icons from the game, so it must
    // exist before them.
    Game& game = addGame(scene);
    // The first level is announced only when the HUD and the timer have started.
    game.setExecutionOrder(1);

    Canvas& canvas = addCanvas(scene, "Hud", {.mode = CanvasMode::Camera, .order = order::hud});
    addTopRow(canvas, ui, daily, map);
    // The gear is made with the HUD, but its panel comes later, in `addSettings`, among the things
    // that open over the board.
    Button& gear = addTool(canvas, "Settings", {sideX, toolsY - 10}, "kit/gear", kit::violet);
    addBottomBar(canvas, ui, game);
    addLives(scene, canvas, ui);
    addTimer(canvas);
    addBoss(canvas, ui, game);
    addWinPopUp(canvas, ui, game);
    addPunchWords(canvas);
    ui.crossUiIndicator = kit::icon(canvas, "FailCross", "vir_evuv/cross", {.at = {0, 30}, .size = {240, 240}});
    // The cross stays active and is hidden by its scale of 0 instead, so showing it means scaling
    // it up.
    ui.FailedWarningImage = ui.crossUiIndicator->object().setScale(0);

    // The panels come after everything else on the canvas, so that they lie over the HUD. The
    // tutorial is the last and lies on top.
    addDailyPanel(canvas, ui, daily);
    addMapPanel(canvas, ui, map);
    addSettings(canvas, gear, ui);
    addPopups(canvas);
    addTutorial(canvas, ui);
}

} // namespace

void install() {
    // Only the builder is stored under the name; nothing is built yet. This must run before the
    // scene is opened, and before a map button is made from its template.
    scenes::define("Gameplay", buildScene);
    templates::define(LevelSelectionManager::buttonTemplate, buildMapButton);
    defineLevels();
}

} // namespace fb::vir_evuv
