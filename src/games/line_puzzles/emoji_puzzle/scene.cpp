/*
 * Builds the emoji puzzle's scene in code and registers the builder under sceneName. The sound
 * manager gets its clips and two music tracks, the controller its levels and voices, and two
 * canvases carry the levels and the HUD with its game-over panel. Components are handed the
 * objects they will later show, hide or play, and the buttons call back into the EmojiPuzzleHud or
 * LevelWinOrLoose component on their canvas.
 */
#include "engine/assets/assets.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "games/line_puzzles/emoji_puzzle/board.hpp"
#include "games/line_puzzles/emoji_puzzle/flow.hpp"
#include "games/line_puzzles/emoji_puzzle/sound_manager.hpp"
#include "kit/kit.hpp"
#include "shell/flow/next_game_icon.hpp"
#include "tuning/app_constants.hpp"

namespace fb::emoji_puzzle {
namespace {

constexpr float musicVolume = 0.3f;

void addSoundManager(Object& scene) {
    auto& sounds = scene.addChild("Sounds").add<EmojiPuzzleSoundManager>();
    sounds.emojisSound = assets::clips("emoji_puzzle/link_");
    sounds.buttonClickSound = "emoji_puzzle/click";
    sounds.LvlComplete = "emoji_puzzle/level_complete";
    sounds.LvlLose = "emoji_puzzle/level_lose";
    sounds.success = "emoji_puzzle/success";
    sounds.fail = "emoji_puzzle/fail";
    sounds.SwipeClip = "emoji_puzzle/swipe";
    // Both tracks are made on inactive objects, so playOnEnable starts neither until the switch
    // below turns one on. A true isMusic means that the music is muted.
    for (const char* tune : {"emoji_puzzle/playtime", "emoji_puzzle/daydream"}) {
        sounds.bgSounds.emplace_back(addAudioSource(
            sounds.object().addChild("Music").setActive(false),
            {.clip = tune, .volume = musicVolume, .loop = true, .muted = AppConstants->isMusic, .playOnEnable = true}));
    }
    // The remainder picks the track: stored level 4 gives 0 and turns on playtime, 5 gives 1 and
    // turns on daydream.
    sounds.BgSoundObjectSwitch(storedLevel() % 2);
}

void addController(Object& scene) {
    // Read first, so that a damaged file leaves no controller behind to start with an empty list.
    std::vector<Template> levels = loadLevels();
    Object& owner = scene.addChild("Controller");
    owner.add<EmojiPuzzleGameManager>();
    auto& controller = owner.add<puzzleGameController>();
    controller.myLevels = std::move(levels);
    controller.levelCompleteSound = addAudioSource(owner, {.clip = "emoji_puzzle/board_complete"});
    controller.levelFailedSound = addAudioSource(owner, {.clip = "emoji_puzzle/board_failed"});
    controller.tapSound = addAudioSource(owner, {.clip = "emoji_puzzle/tap"});
    // One source is made for each clip found, so the number of voices follows the assets.
    for (const AudioClip& voice : assets::clips("emoji_puzzle/voice_")) {
        controller.voiceSounds.emplace_back(addAudioSource(owner, {.clip = voice}));
    }

    Canvas& canvas = addCanvas(scene, "Levels", {.mode = CanvasMode::Camera});
    canvas.object().add<EmojiPuzzleCanvas>();
    controller.levelsParent = canvas.object();
    // The label starts blank and hidden; the controller keeps the reference through which it can
    // be filled in.
    controller.levelText = kit::label(canvas, "LevelIndex", "", {});
    controller.levelText->object().setActive(false);
}

void addHud(Canvas& canvas) {
    // Positions at -170 and 170 lie 340 apart, so two buttons 300 wide leave a gap of 40.
    const auto placeAt = [](float x) { return Place{.at = {x, 250}, .size = {300, 130}, .anchor = anchor::bottom}; };
    auto& hud = canvas.object().add<EmojiPuzzleHud>();
    hud.levelText = kit::pill(canvas, "LevelNumber", "", kit::topCentre);
    // The hint starts hidden while Skip shows at once. setActive ends the chain, so its result is
    // what hintBtn keeps.
    hud.hintBtn = kit::button(canvas, "Hint", placeAt(-170), {.label = "Hint", .icon = "kit/bulb", .hue = kit::violet})
                      .onClick(hud, &EmojiPuzzleHud::hint_rewardFun)
                      .object()
                      .setActive(false);
    hud.skipBtn = kit::button(canvas, "Skip", placeAt(170), {.label = "Skip", .icon = "kit/skip", .hue = kit::coral})
                      .onClick(hud, &EmojiPuzzleHud::skipLevelBtnFun)
                      .object();
}

void addGameOverPanel(Canvas& canvas) {
    // The component has to exist before the buttons, as each onClick takes it as its target.
    auto& flow = canvas.object().add<LevelWinOrLoose>();
    auto panel = kit::panel(canvas, "GameOver", {.title = "Not quite!", .icon = "emoji_puzzle/thinking-face"});
    panel.caption("Those do not go together");
    panel.button("Retry", {.label = "Try again", .icon = "kit/replay", .silent = true})
        .onClick(flow, &LevelWinOrLoose::RestartFun);
    panel.button("SkipLevel", {.label = "Skip", .icon = "kit/skip", .hue = kit::amber, .silent = true})
        .onClick(flow, &LevelWinOrLoose::SkipFun);
    // It brings the same level back, so it is dressed as the panel's cross and promises no other.
    panel.closeButton(/*silent=*/true).onClick(flow, &LevelWinOrLoose::NextlvelFun).object().setName("Next");
    flow.GameOverPanal = panel.object();
}

void buildScene(Object& scene) {
    addCamera(scene);
    addBackdrop(scene, "emoji_puzzle/playroom");
    addNextGameIcon(scene);
    addSoundManager(scene);
    addController(scene);
    Canvas& canvas = addCanvas(scene, "Hud");
    addHud(canvas);
    addGameOverPanel(canvas);
}

} // namespace

void install() {
    scenes::define(sceneName, buildScene);
}

} // namespace fb::emoji_puzzle
