/*
 * Takes a level from its start through play to the win or failure panel. The outcome arrives
 * through the events hub, and each ending stops the bubble, hides the bottom buttons and runs a
 * timed routine that shows its panel and types a phrase. A win then loads the next level, while a
 * failure leaves a flag that the next awake reads to choose the bubble. Hints and free coins are
 * handed out in callbacks of rewarded advertisements.
 */
#include "games/physics_puzzles/vudad_azaror/game_manager.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween.hpp"
#include "games/physics_puzzles/vudad_azaror/audio.hpp"
#include "games/physics_puzzles/vudad_azaror/bubbles.hpp"
#include "games/physics_puzzles/vudad_azaror/coins.hpp"
#include "games/physics_puzzles/vudad_azaror/common.hpp"
#include "games/physics_puzzles/vudad_azaror/level_manager.hpp"
#include "games/physics_puzzles/vudad_azaror/motion.hpp"
#include "kit/effects.hpp"
#include "kit/showing.hpp"
#include "monetization/monetization.hpp"
#include "platform/device.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::vudad_azaror {
namespace {

using Game = VudadAzarorGameManager;
using Coins = VudadAzarorCoinsManager;

/// Steps of a sequence keep their times from its start, however long each frame was.
Wait secondsAfter(double start, double delay) {
    // Measured from the start and not from the previous step: if the step due at 0.5 runs at 0.53,
    // the one due at 1.5 still comes at 1.5.
    return {Wait::Kind::GameTime, start + delay};
}

int position() {
    return *VudadAzarorLevelManager::currentLevel;
}

void reportLevel(const std::string& outcome) {
    const std::string level = "LEVEL " + std::to_string(position());
    // At position 7 a start is sent as group "LEVEL 7" and name "_Start", and as the joined event
    // "LEVEL 7_Start".
    report(level, outcome, level + outcome);
    AdjustTrackingManager->Level = position();
}

} // namespace

Game::VudadAzarorGameManager()
    : expressionsListSuccess{"Perfect!",     "Bravo!",        "Excellent!",   "Marvellous!", "Outstanding!",
                             "Well done!",   "Impressive!",   "You did it!",  "Fantastic!",  "Incredible!",
                             "Superb!",      "Great job!",    "Wonderful!",   "Terrific!",   "Amazing!",
                             "Nice work!",   "Awesome!",      "Good going!",  "Keep it up!", "Very nice!",
                             "Top-notch!",   "Fabulous!",     "Thumbs up!",   "Way to go!",  "High five!",
                             "Well played!", "Keep rocking!", "Keep shining!"},
      expressionsListFailure{"Don't worry!",     "Keep trying!",   "You've got this!",     "Stay persistent!",
                             "Learn and grow!",  "Next time!",     "Believe in yourself!", "Keep going!",
                             "Mistakes happen!", "Persevere!",     "You're improving!",    "Stay positive!",
                             "Stay determined!", "Don't give up!", "Keep your chin up!",   "Stay motivated!",
                             "Progress is key!", "Keep pushing!",  "You can do it!",       "Stay resilient!",
                             "Dont give up!"} {}

void Game::awake() {
    if (position() > lastTutorialPosition) {
        // Read and cleared at once, so a failure earns the hint bubble for one attempt only. Up to
        // the last tutorial position both bubbles and the flag are left alone.
        const bool failed = std::exchange(*isLevelFailed, false);
        kit::show(hintBubble, failed);
        kit::show(handBubble, !failed);
    }
    instance = *this;
    mainCam = Camera::main();
    // Scrolls the dashes by one unit a second; the incremental loop goes on from the reached
    // offset instead of jumping back.
    tween::to(hintMat, &HintMaterial::textureOffset, {-1000, 0}, 1000)
        .ease(Ease::Linear)
        .loops(tween::forever, Loop::Incremental);
}

void Game::onEnable() {
    events->OnGamePaused.subscribe(whileEnabled(*this), &Game::IsGamePaused);
    events->OnGameComplete.subscribe(whileEnabled(*this), &Game::OnGameWin);
    events->OnGameFailed.subscribe(whileEnabled(*this), &Game::OnGameLoose);
}

void Game::start() {
    showBannerIfAllowed();
    input::setMultiTouch(false);
    platform::device().keepScreenAwake();
    // The hub outlives the scene and this event has one handler at a time, so an earlier handler
    // is removed before the new one is added.
    events->OnCoinsNotAvailable.clear();
    events->OnCoinsNotAvailable.subscribe(*this, [this] { kit::show(noCoinsPanel); });
    // The resting size must be read before touches can zoom, as both zoom targets are derived from
    // it.
    currentOrthoSize = mainCam->size;
    afterIntro(*this, [this] { kit::show(bottomUiBtns); });
    after(isSwitchedOn(keys::cameraIntro) ? 1 : 0.1f, &Game::StartGame);
}

void Game::StartGame() {
    reportLevel("_Start");
    AdjustTrackingManager->LevelStartEvent();
    if (!AppConstants->isSound) {
        // The index is kept because music() builds the tune's name from it, so a later pause
        // reaches the tune that was started.
        musicIndex = dice().range(1, 3);
        play(music());
    }
    events->OnGameStarted();
    // Touches made during the camera intro do not zoom, since these handlers are added only when
    // it is over.
    afterIntro(*this, [this] {
        events->OnTouchDown.subscribe(whileEnabled(*this), &Game::CameraZoomIn);
        events->OnTouchUp.subscribe(whileEnabled(*this), &Game::CameraZoomBack);
    });
}

void Game::CameraZoomIn() {
    // Counted from the resting size and not the current one, so repeated touches do not creep: a
    // size of 5 goes to 4.9 and back to 5.
    zoomTo(currentOrthoSize - 0.1f);
}

void Game::CameraZoomBack() {
    zoomTo(currentOrthoSize);
}

void Game::zoomTo(float size) {
    if (!isPaused) tween::cameraSize(mainCam, size, 0.15f).ease(Ease::Linear);
}

void Game::OnGameWin() {
    stopFlyingBubble();
    *isLevelFailed = false;
    kit::show(bottomUiBtns, false);
    run(celebrateWin());
}

Routine Game::celebrateWin() {
    const double won = clock::now();
    co_await secondsAfter(won, 0.5);
    ShowGameWonPanel();
    // Comes just after the panel, to clear the coin animation flag that ShowGameWonPanel sets. On
    // a slow frame this moment may already have passed.
    co_await secondsAfter(won, 0.5015);
    *Coins::isCoinAnimationON = false;
    typeText(cheeringTextForLvlWin, dice().pick(expressionsListSuccess), 0.5f);
    co_await secondsAfter(won, 1.5);
    // The phrase starts by 0.5015 seconds and takes 0.5 to type, which leaves about half a second
    // to read it.
    if (VudadAzarorLevelManager::instance) VudadAzarorLevelManager::instance->LoadNextLevel();
}

void Game::ShowGameWonPanel() {
    reportLevel("_Complete");
    AdjustTrackingManager->LevelFinishedSuccessEventResonwin(0);
    for (const Ref<Object>& part : {GameOverPanel, successBadge, gameWinPanel, winParticles}) kit::show(part);
    kit::celebrate();
    *Coins::isCoinAnimationON = true;
}

void Game::OnGameLoose() {
    stopFlyingBubble();
    *isLevelFailed = true;
    reportLevel("_Fail");
    AdjustTrackingManager->LevelFinishedFailEvent(0, "collision");
    // Letting go after the failure must not start a zoom while the camera shakes.
    events->OnTouchUp.unsubscribe(*this);
    ShakeCamera::instance->OnShakeCamera(0.3f, 0.1f);
    if (!AppConstants->isSound) pause(music());
    play("TouchFailure");
    // Once failed, this attempt can no longer run OnGameWin, even if the level is reported
    // complete afterwards.
    events->OnGameComplete.unsubscribe(*this);
    kit::show(bottomUiBtns, false);
    run(consoleAfterFailure());
}

Routine Game::consoleAfterFailure() {
    const double failed = clock::now();
    co_await secondsAfter(failed, 0.5);
    ShowGameLoosePanel();
    co_await secondsAfter(failed, 1);
    typeText(cheeringTextForLvlFailed, dice().pick(expressionsListFailure), 1);
    play(music());
}

void Game::ShowGameLoosePanel() {
    constexpr int dogLevel = 5;
    kit::show(GameOverPanel);
    kit::show(failedBadge);
    // Compares the number of the loaded level, not the player's position.
    play(loadedLevelNumber() == dogLevel ? "DogLoseSound" : "Dialogue_Lose");
    const bool newButtons = isSwitchedOn(keys::newFailureButtons);
    // Both sets are switched explicitly, so exactly one of them is on whatever the scene had
    // before.
    kit::show(failPanel_DefaultUi, !newButtons);
    kit::show(failPanel_NewUi, newButtons);
    kit::show(gameFailedPanel);
}

void Game::HintButtonClick() {
    AdjustTrackingManager->notePlacement("Hint");
    MonetizationServices::Ads::ShowRewarded(callback(*this, &Game::GiveRewardOnHintBtn),
                                            "VozazErediz_Hint" + std::to_string(position()));
}

void Game::GiveRewardOnHintBtn() {
    play("Hint");
    // The same event that the hint bubble raises, so listeners need not know where the hint came
    // from.
    events->OnHintButtonClicked();
    ++AdjustTrackingManager->PlayOnCount;
}

void Game::GetCoinsOnReward() {
    AdjustTrackingManager->notePlacement("Coins");
    MonetizationServices::Ads::ShowRewarded(callback(*this, &Game::GiveCoinsRewardAfterVideo),
                                            "VozazErediz_GetFreeCoins_Gameplay");
}

void Game::GiveCoinsRewardAfterVideo() {
    // The lambda runs when the last coin has landed, about 1.2 seconds on. GiveCoins is due after
    // one second, so the award is normally stored before the next level is loaded.
    awardFreeCoins(*GetCoinsBtn, [] {
        VudadAzarorLevelManager::instance->LoadNextLevelAfterReward();
        *Coins::isCoinAnimationON = false;
    });
}

} // namespace fb::vudad_azaror
