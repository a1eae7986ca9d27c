#pragma once

#include "engine/core/object.hpp"
#include "shell/forward.hpp"

namespace fb {

/// The buttons of a developer's screen for trying each advertisement format by hand, past the pacing.
class TestAds : public Component {
public:
    void ShowInterstitial();
    void ShowRewarded();
    void ShowAppOpen();
    void BannerShow();
    void BannerHide();
    void BannerDestroy();
    void MrecHide();
    void MrecDestroy();
    void ReloadScene();
    void ShowIfNoInternetAvailable();
    void ShowShortToastMessage();
    void ShowLongToastMessage();

    Ref<Text> RewardCounter;

private:
    void countReward();

    int rewardCount = 0;
};

} // namespace fb
