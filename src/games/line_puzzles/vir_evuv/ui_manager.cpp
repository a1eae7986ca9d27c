/*
 * Turns the game's events into changes on the HUD. While it is enabled, `UiManager` listens to
 * `Delegates`: a level start refreshes the label, the hint button and the tracking, a win slides
 * the bottom bar away, and a restart puts it back. `isGameCompleted`, set by a win and cleared by
 * a restart, is the gate that the panel methods check before they act. The free functions at the
 * end animate the progress bar and late buttons for callers elsewhere in the game.
 */
#include "games/line_puzzles/vir_evuv/ui_manager.hpp"

#include "engine/animation/animator.hpp"
#include "engine/input/input.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"
#include "games/line_puzzles/vir_evuv/daily_challenges.hpp"
#include "games/line_puzzles/vir_evuv/game_manager.hpp"
#include "games/line_puzzles/vir_evuv/housekeeping.hpp"
#include "games/line_puzzles/vir_evuv/level_map.hpp"
#include "games/line_puzzles/vir_evuv/lives.hpp"
#include "games/line_puzzles/vir_evuv/sound_manager.hpp"
#include "monetization/monetization.hpp"
#include "shell/flow/game_manager.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vir_evuv {
namespace {

constexpr int failuresPerCross = 5;
constexpr float panelTime = 0.5f;
constexpr float bottomBarAway = -200;

} // namespace

void UiManager::onEnable() {
    Delegates->OnGameStartEvent.subscribe(*this, &UiManager::OnGameInit);
    Delegates->OnLevelCompleteEvent.subscribe(*this, &UiManager::OnGameComplete);
    Delegates->OnGameRestartEvent.subscribe(*this, &UiManager::OnGameRestart);
    Delegates->OnLevelFailedEvent.subscribe(*this, &UiManager::OnLevelFailed);
    Delegates->OnHintShown.subscribe(*this, &UiManager::OnHintShown);
    Delegates->OnHintHide.subscribe(*this, &UiManager::OnHintHide);
}

void UiManager::onDisable() {
    Delegates->unsubscribe(*this);
}

void UiManager::start() {
    input::setMultiTouch(false);
    // The launch timer gives way to the tutorial: while the tutorial is still to be done, this
    // branch opens it and the timer is not started here.
    if (settings::getInt(tutorialDoneKey) == 0) {
        initialTutorialPopUp->setActive(true);
    } else if (FirstAdLaunchTimer::instance) {
        FirstAdLaunchTimer::instance->StartTimer();
    }
    // `OnGameInit` sets this size again once it has switched the button's animator off.
    nextBtnInititalSize = nextBtn->rect().sizeDelta();
}

void UiManager::OnGameInit() {
    const int level = *VirevuvGameManager::currentLevelIndex;
    // Strictly above: with a limit of 10, level 10 still has the animation and level 11 is the
    // first without it. The size is set last, when the animator is off and can no longer write
    // over it.
    if (AppConstants->StopNextBtnAnimator && level > AppConstants->StopNextBtnAnimatorAfterLevelNum) {
        nextBtnAnimator->reset();
        nextBtnAnimator->setEnabled(false);
        nextBtn->rect().setSizeDelta(nextBtnInititalSize);
    }
    showBannerIfAllowed();
    AciveHintBtnAgain();

    sendLevelEvent("Start");
    VirevuvGameManager::Instance->WrongAttemptCount = 0;
    AdjustTrackingManager->Level = level;
    AdjustTrackingManager->LevelStartEvent();

    UpdateLevelNumber();
    AppConstants->canTrace = true;
    mainGetLifeBtn->setActive(false);
    AppConstants->isLevelFailedOnce = false;
}

void UiManager::UpdateLevelNumber() {
    if (AppConstants->isHardLevel) {
        levelNumTextGameplay->setText(
            fmt::format("Day {} Challenge", DailyChallengeManager::instance->dailyChallengeNum));
    } else {
        levelNumTextGameplay->setText(fmt::format("LEVEL {}", *VirevuvGameManager::currentLevelIndex));
    }
}

void UiManager::OnGameComplete() {
    isGameCompleted = true;
    // Has to be read before the slide moves the bar, since `OnGameRestart` puts the bar back to
    // this spot.
    startPos = bottomUi->rect().anchoredPosition();
    tween::localMoveY(bottomUi, bottomBarAway, 0.5f).ease(Ease::InBack).onComplete(bottomUi, &Object::setActive, false);
    ShowNextBtn();
}

void UiManager::OnGameRestart() {
    isGameCompleted = false;
    // The slide of `OnGameComplete` may still be running, and would go on moving the bar after it
    // has been put back.
    tween::killOnly(bottomUi);
    bottomUi->setActive(true).rect().setAnchoredPosition(startPos);
    nextBtn->setActive(false);
    progressionBar->setActive(false);
    levelCompleteScreen->object().setActive(false);
    MonetizationServices::Ads::HideMrec();
}

void UiManager::OnLevelFailed() {
    // Counts down in `AppConstants`, not in this object. From 5, four failures leave 4, 3, 2 and 1
    // and return here; the fifth reaches 0, refills the counter and shows the cross.
    if (--AppConstants->levelFailedCrossAttempts > 0) return;
    AppConstants->levelFailedCrossAttempts = failuresPerCross;
    ShowLevelFailedIndication();
}

// Grows for 0.3 s, holds for 0.5 s and shrinks for 0.3 s, 1.1 s in all. A cross that is still on
// show is cut off and starts again from nothing.
void UiManager::ShowLevelFailedIndication() {
    tween::kill(FailedWarningImage);
    FailedWarningImage->setScale(0);
    tween::sequence(FailedWarningImage)
        .append(tween::scale(FailedWarningImage, 1.5f, 0.3f))
        .interval(0.5f)
        .append(tween::scale(FailedWarningImage, 0.f, 0.3f));
}

void UiManager::OnHintShown() {
    DeActivateHintBtn();
}

// Delays the button by a second, whereas `OnGameInit` brings it back at once. `makeRoomForPanel`
// raises the same event, so opening a panel ends up here too.
void UiManager::OnHintHide() {
    after(1, &UiManager::AciveHintBtnAgain);
}

void UiManager::setHintUsable(bool usable) {
    hintBtn->setInteractable(usable);
    hintAdsIcon->setActive(usable);
}

// Refuses after a win. Otherwise it clears what could lie in the panel's way, the hint and the
// fail cross, and leaves the opening itself to the caller.
bool UiManager::makeRoomForPanel() {
    if (isGameCompleted) return false;
    Delegates->OnHintHide();
    tween::kill(FailedWarningImage);
    FailedWarningImage->setScale(0);
    return true;
}

// Adds the click for panels that a button opens. `OpenOutOfLivesPanel` calls `makeRoomForPanel`
// directly and so stays silent.
bool UiManager::answerPanelButton() {
    if (!makeRoomForPanel()) return false;
    playClick();
    return true;
}

void UiManager::OpenDailyRewardPanel() {
    if (!answerPanelButton()) return;
    // A closing motion from `closePanel` may still be running, and its end would deactivate the
    // panel that has just been opened.
    tween::kill(dailyRewardPanel);
    dailyRewardPanel->setScale(0).setActive(true);
    tween::scale(dailyRewardPanel, 1, panelTime).ease(Ease::OutBack);
}

void UiManager::OpenInitialTutorialScreen() {
    if (answerPanelButton()) initialTutorialPopUp->setActive(true);
}

void UiManager::ShowLevelSelection() {
    if (!answerPanelButton()) return;
    tween::kill(levelSelectionPanel);
    // `closePanel` leaves the panel at scale 0, so the full scale must be set again or the panel
    // would be active but invisible.
    levelSelectionPanel->setScale(1).setActive(true);
    LevelSelectionManager::instance->UpdateScrollerPosition();
}

// The panel stays active while it shrinks and is deactivated only when the motion ends, half a
// second later.
void UiManager::closePanel(Ref<Object> panel) {
    if (isGameCompleted) return;
    tween::kill(panel);
    tween::scale(panel, 0.f, panelTime).ease(Ease::InBack).onComplete(panel, &Object::setActive, false);
}

void UiManager::GetLivesOnReward() {
    PlayerHealthManager::instance->ResetLifeIcons();
    mainGetLifeBtn->setActive(false);
}

// Every reference used here must be set. The colours for the traced, successful, failed and hint
// lines are not applied here, so whatever draws those lines has to read them from the theme
// itself.
void UiManager::applyTheme(const DayNightModeTheme& theme) {
    levelNumTextGameplay->setColor(theme.levelNumTextColor);
    tutorialBgImage->setColor(theme.backgroundColor);
    tutorialHeadingImage->setColor(theme.tutorialTextColor);
    tutorialText->setColor(theme.tutorialTextColor);
    tutorialBaseShapeImage->setColor(theme.baseLineColor);
    tutorialUiBtn->setSprite(theme.tutorialBtnSprite);
    settingsUiBtn->setSprite(theme.settingsSprite);
    hintUiBtn->setSprite(theme.hintSprite);
    skipUiBtn->setSprite(theme.skipSprite);
    retryUiBtn->setSprite(theme.retrySprite);
    tickUiIndicator->setSprite(theme.tickUiBtnSprite);
    crossUiIndicator->setSprite(theme.crossUiBtnSprite);
    gotItUiBtn->setSprite(theme.gotItUiBtnSprite);
    nextUiBtn->setSprite(theme.nextUiBtnSprite);
    hintVideoIcon->setSprite(theme.hintVideoIconSprite);
    skipVideoIcon->setSprite(theme.skipVideoIconSprite);
}

void moveProgressBar(float value, float duration, Ease ease) {
    if (!UiManager::instance) return;
    tween::to(UiManager::instance->levelProgressBar, &Slider::value, &Slider::setValue, value, duration).ease(ease);
}

void stopProgressBar() {
    if (UiManager::instance) tween::killOnly(UiManager::instance->levelProgressBar);
}

// The caller owns `hasEntered` and decides how long it lasts. The scale is set to 1 first, so a
// later call shows the button at full size at once; only the first call replaces that with a
// one-second growth from 0.
void makeEntrance(Object& button, bool& hasEntered) {
    button.setScale(1).setActive(true);
    if (!std::exchange(hasEntered, true)) tween::scale(button, 1, 1).from(0.f).ease(Ease::OutBack);
}

} // namespace fb::vir_evuv
