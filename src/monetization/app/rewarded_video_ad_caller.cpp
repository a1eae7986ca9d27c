/*
 * Keeps a button disabled until a stored unlock is found or a reward arrives. The object's name is
 * the settings key, and the value 1 means unlocked. onEnable() and start() restore the state,
 * WatchRewardedVideo() asks for the advertisement, and VideoWatches() grants the reward.
 */
#include "monetization/app/rewarded_video_ad_caller.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "monetization/app/shell_link.hpp"
#include "tuning/app_constants.hpp"

namespace fb {

void RewardedVideoAdCaller::onEnable() {
    prefName = object().name();
    // Storing the unlock up front makes the isUnlocked() checks pass, which keeps a hint button
    // enabled.
    if (RewardHint) settings::setInt(prefName, 1);
    if (!CanChildOn) return;
    if (btn_obj) btn_obj->setActive(true);
    if (!isUnlocked()) CallingBtn->setEnabled(false);
}

void RewardedVideoAdCaller::start() {
    prefName = object().name();
    if (isUnlocked()) {
        VideoWatchesStartCaller();
    } else {
        CallingBtn->setEnabled(false);
    }
}

void RewardedVideoAdCaller::WatchRewardedVideo() {
    const bool hubHasLocks =
        AppConstants->RewardFigetPopitAndShapeCrackOnSelection || AppConstants->RewardOnOtherGameOnSelection;
    if (AdditionOnEventifSelectionHasNoAdsOnIcon && hubHasLocks) RewardName.insert(0, "NoRewardIconOnSelection_");
    monetization::shellLink->rewardRequested(RewardName, *this, PlacementOFRawData);
}

void RewardedVideoAdCaller::VideoWatches() {
    storeUnlock();
    CallingBtn->setEnabled(true);
    HideImage();
    if (CannotButtonActctionCalled) {
        pulseIcon();
        // Without a hint the reward ends here. With one, the hint is called and the click below
        // still follows.
        if (!RewardHint) return;
        RewardHint();
    }
    CallingBtn->click();
}

// Restores an earlier unlock. Unlike VideoWatches() it does not click, so opening a screen does
// not set off the button's action.
void RewardedVideoAdCaller::VideoWatchesStartCaller() {
    CallingBtn->setEnabled(true);
    storeUnlock();
    HideImage();
    if (CanBtnOff && off2) off2->setActive(false);
}

void RewardedVideoAdCaller::VideoWatchesStartCallerFromSelection() {
    // The button is enabled even without CanBtnOff, but then the unlock is not stored and the
    // picture stays.
    CallingBtn->setEnabled(true);
    if (!CanBtnOff) return;
    storeUnlock();
    HideImage();
}

void RewardedVideoAdCaller::CalingWhenNextBtnRewardActive() {
    CallingBtn->setEnabled(false);
}

void RewardedVideoAdCaller::HideImage() {
    if (btn_obj) btn_obj->setActive(false);
}

bool RewardedVideoAdCaller::isUnlocked() const {
    return settings::getInt(prefName) == 1;
}

void RewardedVideoAdCaller::storeUnlock() const {
    // The hub may unlock a tile that has never been active, and so has not taken its name yet.
    if (!CanOnce) settings::setInt(prefName.empty() ? object().name() : prefName, 1);
}

void RewardedVideoAdCaller::pulseIcon() const {
    if (!OnePlusIcon) return;
    tween::sequence(*OnePlusIcon)
        .append(tween::scale(OnePlusIcon, 1.07f, 0.25f).ease(Ease::Linear))
        .append(tween::scale(OnePlusIcon, 1.f, 0.2f).ease(Ease::Linear));
}

} // namespace fb
