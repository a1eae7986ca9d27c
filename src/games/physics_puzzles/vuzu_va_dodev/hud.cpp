/*
 * Keeps the level's labels and ball icon, and runs the rating panel, the loading cover and the
 * countdown before an advertisement. The parts work apart from each other, but the labels and the
 * countdown both read the shown level number from the stored progress. The countdown is a single
 * routine with a handle, so it can be restarted or stopped, and its closing action runs only if it
 * reaches the end.
 */
#include "games/physics_puzzles/vuzu_va_dodev/hud.hpp"

#include "engine/input/input.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/common.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/game_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/level_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/sound_manager.hpp"
#include "monetization/monetization.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::vuzu_va_dodev {

void DrawUiManager::onEnable() {
    DrawGameManager::OnGameComplete->subscribe(*this, [this] { isGameCompleted = true; });
}

void DrawUiManager::onDisable() {
    DrawGameManager::OnGameComplete->unsubscribe(*this);
}

void DrawUiManager::start() {
    input::setMultiTouch(false);
    // The icon's resting scale is read before the first punch. Only x is kept, so the icon is
    // taken to be scaled evenly.
    currentBallInitialScale = currentBallImg->object().scale().x;
    tween::scale(levelNumTag, levelTagScale, 1).from(0.f);
    const std::string title = "LEVEL " + std::to_string(PersistableData::Instance->currentLevelNumProgressive);
    levelNumTextGameplay->setText(title);
    levelNumTextGameover->setText(title);
    DrawSoundManager::instance->BgSoundUnMute();
}

void DrawUiManager::UpdateBallImgIcon(const Sprite& ballSprite) {
    // A punch still running is dropped and the scale put back first, so quick changes of ball
    // don't start from a half-grown icon.
    tween::kill(currentBallImg);
    currentBallImg->setSprite(ballSprite).object().setScale(currentBallInitialScale);
    tween::punchScale(currentBallImg, currentBallInitialScale / 2, 0.5f, {.vibrato = 1});
}

void DrawUiManager::OpenShopPanel() {
    if (!isGameCompleted) report("ShopOpen");
}

void DrawUiManager::OpenNotEnoughCoinsPanel() {
    if (notEnoughCoinsPanel) notEnoughCoinsPanel->setActive(true);
}

void DrawUiManager::ShowNewSkinPopUp() {
    report("GetNewSkin");
}

void RatePanelScript::start() {
    highlight(0);
    MonetizationServices::Ads::HideBanner();
}

void RatePanelScript::highlight(int count) {
    // A rating of 3 lights images 0, 1 and 2; 0 clears them all, and a count above the list's size
    // simply lights the whole list.
    for (int i = 0; i < std::ssize(highlightImages); ++i) highlightImages[i]->setActive(i < count);
}

void RatePanelScript::OnEmojiClick(int rating) {
    highlight(rating);
    // The short wait leaves the chosen rating visible before the panel closes.
    after(0.3f, &DialogueBaseClass::close);
}

void RatePanelScript::ClosePanel() {
    DialogueBaseClass::ClosePanel();
    showBannerIfAllowed();
}

void RewardAdLoading::ShowLoadingScreen() {
    rewardLoadingPanel->setActive(true);
    // The cover comes off after its second whether or not an advertisement has appeared.
    after(1, &RewardAdLoading::HideLoadingScreen);
}

void AdTimerIndicationScript::awake() {
    instance = *this;
    timerObj = object().child(0);
    // Kept because stopping or finishing a countdown shrinks the badge to 0, and the next one
    // needs its full size back.
    startScale_ = timerObj->scale();
}

void AdTimerIndicationScript::onEnable() {
    constexpr int firstLevel = 3;
    const bool isDue = PersistableData::Instance->currentLevelNumProgressive >= firstLevel;
    // Both conditions must hold: at shown level 2 the badge stays hidden even with the switch on.
    if (settings::getInt(keys::timerAdsTest) == 0 || !isDue) object().setActive(false);
}

void AdTimerIndicationScript::ShowAdShowingText(float countFrom, Action onComplete) {
    // The old routine and any tween left on the badge must end first, or two countdowns would
    // write the same text and an old shrink would pull the new badge to 0. The old routine's
    // action is dropped.
    countdown_.stop();
    tween::killOnly(timerObj);
    timerObj->setScale(startScale_).setActive(true);
    countdown_ = run(countDown(countFrom, std::move(onComplete)));
}

Routine AdTimerIndicationScript::countDown(float countFrom, Action onComplete) {
    // Zero is shown too, so a count from 3 ticks at 3, 2, 1 and 0 and takes four seconds. The text
    // has a fixed zero before the number, which suits counts of one digit: 5 reads 0:05.
    for (adTime = countFrom; adTime > -1; --adTime) {
        DrawSoundManager::instance->PlaySFX_UI(tickSound);
        countDownText->setText("0:0" + std::to_string(roundToInt(adTime)));
        co_await seconds(1);
    }
    adTime = countFrom;
    timerObj->setActive(false);
    if (onComplete) onComplete();
    tween::scale(timerObj, 0, 0.5f);
}

void AdTimerIndicationScript::StopAD() {
    // With no countdown running this changes nothing. Otherwise the routine is cut off and its
    // action never runs.
    if (!countdown_.running()) return;
    adTime = 3;
    timerObj->setScale(0).setActive(false);
    countdown_.stop();
}

void AdTimerIndicationScript::ShowInGameInterstitalOnTimer() {
    GameManager::Instance->ShowInterStatialAds(
        {.mode = AdBreak::Countdown, .then = AfterAd::Continue, .raw = "Inamge", .placement = "Inamge"});
}

} // namespace fb::vuzu_va_dodev
