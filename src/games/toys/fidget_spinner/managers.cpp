/*
 * Works out the upgrade values from their levels, and carries the spinner's shared values to the
 * texts and the whirr. Speed and spins are polled in update, while the swipes text changes only on
 * a call. The sound controller takes its pitch, and whether to play at all, from the same shared
 * speed.
 */
#include "games/toys/fidget_spinner/managers.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "games/toys/fidget_spinner/spinner.hpp"
#include "tuning/app_constants.hpp"

namespace fb::fidget_spinner {
namespace {

constexpr float speedAtNaturalPitch = 500;

// Adds the numbers from 1 to the level: 3 gives 3 * 4 / 2 = 6. One of two neighbours is even, so
// the division is exact.
int triangular(int level) {
    return level * (level + 1) / 2;
}

} // namespace

// Only the levels are input, so this must run again after one changes. Grease level 2 gives 6,
// then 9 next, for 120; speed level 2 gives 3, then 6, for 60. The speed and restless prices use
// the multiplier set just before them.
void Upgrades::derive() {
    greaseMultiplier = 3 * greaseLevel;
    nextGreaseMultiplier = greaseMultiplier + 3;
    greaseUpgradePrice = 30 * greaseLevel * greaseLevel;
    speedMultiplier = triangular(speedLevel);
    nextSpeedMultiplier = triangular(speedLevel + 1);
    speedUpgradePrice = 10 * speedLevel * speedMultiplier;
    restlessMultiplier = triangular(restlessLevel);
    nextRestlessMultiplier = triangular(restlessLevel + 1);
    restlessUpgradePrice = 10 * restlessLevel * restlessMultiplier;
}

void FigetUpgradeManager::start() {
    if (!AppConstants->GadsmiBool) banner->setActive(false);
    upgrades->derive();
}

Routine FigetUpgradeManager::blinkArrow(Ref<Object> shopButton) {
    // Needs the arrow at child index 1, where the scene builder puts it.
    Image& arrow = shopButton->child(1).require<Image>();
    arrow.setAlpha(1);
    arrow.setAlpha(0);
    co_await nextFrame();
}

void TextManager::start() {
    SwipesLeftText->setText("");
}

void TextManager::update() {
    SpeedometerText->setText(FigetSpinnerControl::shared->speedText());
    SpinsText->setText(FigetSpinnerControl::shared->spinsText());
}

void TextManager::UpdateGameTexts() {
    SwipesLeftText->setText(FigetSpinnerControl::shared->swipesText());
}

void TextManager::ShowUpgradeFillAmountText() {
    UpgradeFillAmountText->setText("UPGRADE !");
}

void TextManager::HideUpgradeFillAmountText() {
    UpgradeFillAmountText->setText("");
}

void FigetSoundController::start() {
    FigetSpinnerControl::shared->angularVelocity = 0;
}

void FigetSoundController::update() {
    const int speed = FigetSpinnerControl::shared->angularVelocity;
    if (speed <= 0) {
        FidgetSound->stop();
        return;
    }
    // Speed 500 gives pitch 1 and 250 gives 0.5; the float constant keeps the division from
    // truncating.
    FidgetSound->setPitch(speed / speedAtNaturalPitch);
    if (!FidgetSound->isPlaying()) FidgetSound->play();
}

void FigetSoundController::PlayCollectCoinsSound() {
    collectCoins->play();
}

void FigetSoundController::PlayOpenShopPanelSound() {
    openShopPanel->play();
}

void FigetSoundController::PlaySwitchTabSound() {
    switchTab->play();
}

void FigetSoundController::PlayPurchaseUpgradeSound() {
    purchaseUpgrade->play();
}

} // namespace fb::fidget_spinner
