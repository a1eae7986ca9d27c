/*
 * Drives the alert, the rescue screen and the game over screen. ShowRescue keeps the reason, shows
 * the alert and then opens the rescue screen, where the player's choice goes back to
 * GridClearGamePlay as a granted or a discarded rescue. A discarded one ends the game, which opens
 * GameOver with the final score.
 */
#include "games/board/grid_clear/panels.hpp"

#include "engine/core/clock.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"
#include "games/board/grid_clear/game_play.hpp"
#include "games/board/grid_clear/score.hpp"
#include "games/board/grid_clear/screen_host.hpp"
#include "kit/effects.hpp"
#include "monetization/app/adjust_tracking_manager.hpp"
#include "shell/audio/sound_manager.hpp"
#include "shell/util/helpers.hpp"

namespace fb::grid_clear {
namespace {

constexpr float alertTime = 2;
constexpr float declineDelay = 1;

} // namespace

void GamePlayUI::awake() {
    if (!Instance) Instance = this;
}

void GamePlayUI::start() {
    txtAlertText = alertWindow->child(0).getInChildren<Text>();
}

void GamePlayUI::ShowRescue(GameOverReason reason) {
    // Kept for ExecuteRescue, which reads it once the rescue has been granted.
    currentGameOverReson = reason;
    run(ShowRescueScreen(reason));
}

Routine GamePlayUI::ShowRescueScreen(GameOverReason) {
    txtAlertText->setText("OUT OF MOVES");
    co_await seconds(0.5f);
    alertWindow->setActive(true);
    co_await seconds(1.5f);
    CloseAlert();
    ExtentionMethods::Activate(*GridClearGameController::Instance->recueScreen);
}

void GamePlayUI::ShowAlert() {
    alertWindow->setActive(true);
    // A repeated alert does not extend the time: shown at 0 s and again at 1.5 s, it still closes
    // at 2 s.
    if (!closing_.running()) closing_ = after(alertTime, &GamePlayUI::CloseAlert);
}

void GamePlayUI::CloseAlert() {
    alertWindow->setActive(false);
}

void Rescue::onEnable() {
    NoTanksObject->setActive(false);
    run(StartCountdown());
    HelperFunctions::Invoke(*this, callback(*this, &Rescue::ShowNothanks), declineDelay);
}

void Rescue::ShowNothanks() {
    NoTanksObject->setActive(true);
}

Routine Rescue::StartCountdown() {
    int shown = -1;
    for (float left = countdownTime; shown != 0; left -= clock::delta()) {
        FillAmount->setFillAmount(clamp01(left / countdownTime));
        // The number is rounded up, so 4.2 s left shows 5, and 0 appears only when the time is
        // used up. A long frame can push the time far below zero; the lower bound turns that into
        // 0, which ends the loop.
        if (const int whole = std::max(static_cast<int>(std::ceil(left)), 0); whole != shown) {
            shown = whole;
            Counter->setNumber(shown);
            AnimateText();
        }
        co_await nextFrame();
    }
}

void Rescue::AnimateText() {
    // A pulse cut short would leave the number enlarged, so the old tween is stopped and the scale
    // set back to 1 before the next 0.25 s pulse.
    tween::kill(Counter);
    Counter->object().setScale(1);
    tween::sequence(*Counter)
        .append(tween::scale(Counter, 1.2f, 0.1f).ease(Ease::OutBack))
        .append(tween::scale(Counter, 1.f, 0.15f).ease(Ease::InOutQuad));
}

void Rescue::OnCloseButtonPressed() {
    if (!acceptClick()) return;
    if (GridClearGamePlay::Instance) GridClearGamePlay::Instance->OnRescueDiscarded();
    ExtentionMethods::Deactivate(object());
}

void Rescue::OnRescueUsingWatchVideo() {
    ++AdjustTrackingManager->PlayOnCount;
    // Counts towards TotalRescueDone, the number that offerRescue checks against its limit.
    grant(false);
}

void Rescue::Instance_OnRewardedFinished(bool success) {
    // Counts towards TotalFreeRescueDone instead, and without success the screen stays open for
    // another choice.
    if (success) grant(true);
}

void Rescue::grant(bool isFree) {
    if (GridClearGamePlay::Instance) GridClearGamePlay::Instance->OnRescueDone(isFree);
    ExtentionMethods::Deactivate(object());
}

void GameOver::SetLevelScore(int score) {
    // Without a stored best the score itself is the default, so a first game counts as a win. So
    // does a tie: with a best of 500, a score of 500 wins and 499 does not.
    const int best = std::max(settings::getInt(bestScoreKey(), score), score);
    txtScore->setNumber(score);
    txtBestScore->setNumber(best);
    if (score < best) {
        SoundManager::Instance->PlayGameOverSound();
        return;
    }
    // Reached only when the score equals the new best, so a lower score never overwrites the
    // stored one.
    settings::setInt(bestScoreKey(), score);
    SoundManager::Instance->PlayGameWinSound();
    kit::celebrate();
}

void GameOver::OnReplayButtonPressed() {
    if (!acceptClick()) return;
    GridClearGameController::Instance->ActivateGridClearGamePlay();
    ExtentionMethods::Deactivate(object());
}

void GameOver::OnHomeButtonPressed() {
    if (acceptClick()) ExtentionMethods::Deactivate(object());
}

} // namespace fb::grid_clear
