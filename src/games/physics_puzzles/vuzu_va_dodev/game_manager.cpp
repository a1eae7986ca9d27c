/*
 * Leads a level from its start to a win or a loss. InitGame has OnGameStarts raised shortly after
 * the scene opens; from then on each enemy's death calls CheckLevelComplete, while a released
 * wheel starts the countdown to CheckLevelFailed. Both judge by EnemyList, and each sets off a
 * chain of delayed calls for sounds, advertisements and panels. isLevelFailed shuts out a later
 * win, and isLevelCompleted a hint that arrives too late.
 */
#include "games/physics_puzzles/vuzu_va_dodev/game_manager.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/common.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/hud.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/level_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/skin_progress.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/sound_manager.hpp"
#include "kit/effects.hpp"
#include "monetization/monetization.hpp"
#include "shell/camera/camera_shake.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::vuzu_va_dodev {

namespace {

constexpr const char* failureCall = "Failure";
constexpr int firstOnlineLevel = 3;
constexpr int firstReviveAdLevel = 3;
constexpr int shopTutorialLevel = 6;

/// Whether the test switches move an interstitial to the win or the failure, on a level that is due one or not.
bool showsAdOnScreen(bool levelIsDue) {
    // Once the stored first level is reached and adOnScreenTest is 1, fixedAdsTest at 1 overrides
    // levelIsDue: a win on level 7 is not due, as 7 is odd, yet it gets an advertisement.
    return LevelManager::level() >= settings::getInt(keys::firstAdTest) &&
           settings::getInt(keys::adOnScreenTest) == 1 && (settings::getInt(keys::fixedAdsTest) == 1 || levelIsDue);
}

} // namespace

void DrawGameManager::onEnable() {
    OnNoInternetAvailable->subscribe(*this, &DrawGameManager::OpenNoInternetPanel);
    OnLineDrawingStarts->subscribe(*this, &DrawGameManager::OnHideGameUi);
    OnEnemyHit->subscribe(*this, &DrawGameManager::OnEnemyHitEffect);
    OnGameComplete->subscribe(*this, &DrawGameManager::OnGameCompletion);
}

void DrawGameManager::onDisable() {
    OnNoInternetAvailable->unsubscribe(*this);
    OnLineDrawingStarts->unsubscribe(*this);
    OnEnemyHit->unsubscribe(*this);
    OnGameComplete->unsubscribe(*this);
}

void DrawGameManager::start() {
    ShowInternetPackage();
    InitGame();
}

void DrawGameManager::ShowInternetPackage() {
    if (LevelManager::level() >= firstOnlineLevel && !platform::device().isOnline()) (*OnNoInternetAvailable)();
}

void DrawGameManager::OpenNoInternetPanel() {
    AppConstants->IsDialogueOpened = true;
}

void DrawGameManager::InitGame() {
    if (isInit) return;
    AppConstants->IsDialogueOpened = false;
    // OnGameStarts reaches only those who have subscribed by then, so the delay gives the scene's
    // components time to be enabled.
    after(0.1f, &DrawGameManager::StartGame);
    if (*isGamePlayedOnce) introduceShopIfDue();
    isInit = true;
}

void DrawGameManager::StartGame() {
    (*OnGameStarts)();
}

void DrawGameManager::introduceShopIfDue() {
    const int period = AppConstants->ShowNewSkinAtLevel;
    // A period of 0 skips this test, which would otherwise divide by zero. With a period of 5, a
    // progress of 10 rules the tutorial out and 11 does not.
    if (period > 0 && PersistableData::Instance->currentLevelNumProgressive % period == 0) return;
    if (LevelManager::level() != shopTutorialLevel) return;
    if (settings::getInt(keys::skinProgress) != ProgressionSkinBtnNew::maxNum) return;
    if (settings::getInt(keys::shopIntroduced) != 0) return;
    // Stored ahead of the delay, so the tutorial counts as shown even if the scene is left within
    // that half second.
    settings::setInt(keys::shopIntroduced, 1);
    after(0.5f, [this] {
        playSound(&Sfx::TutorialScreenAppear);
        storePanelObj->setActive(true);
    });
}

void DrawGameManager::OnHideGameUi() {
    for (const Ref<Object>& button : gameplayUiBtns) button->setActive(false);
}

void DrawGameManager::OnEnemyHitEffect() {
    // Without this, a second hit within a second would have its flash cut short when the first
    // fade ends and hides the panel.
    tween::killOnly(flashScreenPanel);
    flashScreenPanel->object().setActive(true);
    flashScreenPanel->setColor(colors::white.withAlpha(0.5f));
    tween::fade(flashScreenPanel, 0, 1).onComplete(flashScreenPanel->object(), &Object::setActive, false);
}

void DrawGameManager::SpawnEmoji(const std::vector<Template>& emojiList) {
    if (!emojiList.empty()) instantiate(dice().pick(emojiList));
}

void DrawGameManager::ShowHint() {
    if (!passTapGuard(*this, rewardedHintVideoClicked)) return;
    requestReward("Hint", "VuzuVaDodev_Hint_Reward", callback(*this, &DrawGameManager::HintGranted));
}

void DrawGameManager::HintGranted() {
    // The level may have been won while the advertisement ran, and a hint is then of no use.
    if (isLevelCompleted) return;
    playHaptic(Haptic::Selection);
    playSound(&Sfx::hintShownSound);
    (*OnHintShowCalled)();
    rewardedHintVideoClicked = false;
    ++AdjustTrackingManager->PlayOnCount;
}

void DrawGameManager::ShowHintThroughCode() {
    (*OnHintShowCalled)();
    hintBtn->setActive(false);
}

void DrawGameManager::IsObjectDropCompleted(float gameoverTimeDur) {
    playHaptic(Haptic::LightImpact);
    // The call goes under a name so that a win can cancel it.
    after(failureCall, gameoverTimeDur, &DrawGameManager::CheckLevelFailed);
}

void DrawGameManager::CheckLevelComplete() {
    // An enemy leaves the list before its death calls this, so an empty list means that the last
    // one is gone. Once the level is lost, a late kill changes nothing.
    if (isLevelFailed || !EnemyList->empty()) return;
    CameraShake::instance->Shake();
    (*OnLevelComplete)();
    after(0.5f, &DrawGameManager::ShowLevelCompleteScreen);
}

void DrawGameManager::ShowLevelCompleteScreen() {
    *isGamePlayedOnce = true;
    (*OnGameComplete)();
    reportLevel("Complete");
    AdjustTrackingManager->LevelFinishedSuccessEventResonwin(0);
    // Drops the failure countdown, which has nothing left to decide.
    cancelCalls(failureCall);

    SpawnEmoji(happyEmojis);
    playSound(&Sfx::winSfx);
    after(0.5f, [] {
        playSound(&Sfx::confettiSound);
        kit::celebrate();
    });
    after(2, &DrawGameManager::ShowLevelComplete);
    if (showsAdOnScreen(LevelManager::level() % 2 == 0))
        GameManager::Instance->ShowInterStatialAds({.raw = "nextLevel", .placement = adPlacement});
}

void DrawGameManager::ShowLevelComplete() {
    playHaptic(Haptic::Success);
    LevelManager::instance->NoThanksGetDefaultCoins();
}

void DrawGameManager::OnGameCompletion() {
    skinBtn->setInteractable(false);
    isLevelCompleted = true;
}

void DrawGameManager::CheckLevelFailed() {
    // The last enemy may have died less than half a second ago, when the win has yet to cancel
    // this call.
    if (EnemyList->empty()) return;
    reportLevel("Fail");
    AdjustTrackingManager->LevelFinishedFailEvent(0, "collision");
    AppConstants->isLevelFailedOnce = true;
    isLevelFailed = true;

    SpawnEmoji(sadEmojis);
    playSound(&Sfx::evilLaughSfx);
    // Half a second passes between the verdict and the failure screen: 0.25 s here and 0.25 s in
    // ShowLevelFailed.
    after(failureCall, 0.25f, &DrawGameManager::ShowLevelFailed);
    if (showsAdOnScreen(LevelManager::level() >= firstReviveAdLevel))
        GameManager::Instance->ShowInterStatialAds({.raw = "revive", .placement = adPlacement});
}

void DrawGameManager::ShowLevelFailed() {
    playHaptic(Haptic::Failure);
    after(0.25f, &DrawGameManager::ShowLevelFailedScreen);
    DrawSoundManager::instance->StopMusic();
}

void DrawGameManager::ShowLevelFailedScreen() {
    LevelManager::instance->CanMrec = true;
    MonetizationServices::Ads::HideBanner();
    after(0.2f, [] {
        // Asked after the delay, so that a player who has pressed a button in the meantime gets no
        // advertisement.
        if (!LevelManager::instance->isBtnClicked) MonetizationServices::Ads::ShowMrec(BannerPosition::Bottom);
    });
    DrawUiManager::Instance().LevelFailedPanel->setActive(true);
    playSound(&Sfx::looseSfx);
}

} // namespace fb::vuzu_va_dodev
