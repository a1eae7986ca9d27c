#pragma once

#include "engine/core/object.hpp"

namespace fb {

class Button;

/// Locks a button behind a rewarded advertisement. The reward unlocks the button, stores 1 under this object's name,
/// and clicks the button.
class RewardedVideoAdCaller : public Component {
public:
    /// The lock's picture, and a second object that goes with it when `CanBtnOff` is set.
    Ref<Object> btn_obj;
    Ref<Object> off2;
    /// The guarded button. It must not be the one that asks for the advertisement, because the reward clicks it.
    Ref<Button> CallingBtn;

    /// The placement as the advertising services know it, and as tracking does.
    std::string RewardName;
    std::string PlacementOFRawData;
    /// Marks the placement while the hub's locks are switched on.
    bool AdditionOnEventifSelectionHasNoAdsOnIcon = false;

    /// The unlock is not stored.
    bool CanOnce = false;
    /// Enabling the component shows the lock's picture.
    bool CanChildOn = false;
    /// The hub's remote unlock is stored and hides the lock's picture.
    bool CanBtnOff = false;
    /// A reward pulses `OnePlusIcon` and, unless it grants a hint, does not click.
    bool CannotButtonActctionCalled = false;
    Ref<Object> OnePlusIcon;
    /// Makes this a hint button, which is never locked and calls this at each reward.
    Action RewardHint;

    /// What the lock's own button calls.
    void WatchRewardedVideo();
    /// Grants the reward.
    void VideoWatches();
    void VideoWatchesStartCaller();
    /// For the hub, when a remote switch turns its locks off.
    void VideoWatchesStartCallerFromSelection();
    /// For the overlay, when the next game costs an advertisement.
    void CalingWhenNextBtnRewardActive();
    void HideImage();

private:
    void onEnable() override;
    void start() override;

    bool isUnlocked() const;
    void storeUnlock() const;
    void pulseIcon() const;

    std::string prefName;
};

} // namespace fb
