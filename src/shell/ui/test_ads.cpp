/*
 * Forwards each button of the test screen to the matching advertising, toast, connection or scene
 * call. The only state kept here is the reward count, which goes up in the callback handed to the
 * rewarded advertisement and is written to the label at once.
 */
#include "shell/ui/test_ads.hpp"

#include "engine/core/scene.hpp"
#include "engine/ui/text.hpp"
#include "monetization/runtime.hpp"
#include "shell/util/helpers.hpp"

namespace fb {

void TestAds::ShowInterstitial() {
    AdsManager::ShowInterstitial("test_ads", {});
}

void TestAds::ShowRewarded() {
    // The count changes only in the callback, so pressing the button does not raise it by itself.
    AdsManager::ShowRewarded("TestAds_Count", callback(*this, &TestAds::countReward));
}

void TestAds::countReward() {
    // Raised before it is printed, so the first reward reads "Reward Count : 1". `RewardCounter`
    // must be set by then.
    RewardCounter->setText(fmt::format("Reward Count : {}", ++rewardCount));
}

void TestAds::ShowAppOpen() {
    AdsManager::ShowAppOpen();
}

void TestAds::BannerShow() {
    AdsManager::ShowBanner();
}

void TestAds::BannerHide() {
    AdsManager::HideBanner();
}

void TestAds::BannerDestroy() {
    AdsManager::DestroyBanner();
}

void TestAds::MrecHide() {
    AdsManager::HideMRec();
}

void TestAds::MrecDestroy() {
    AdsManager::DestroyMRec();
}

void TestAds::ReloadScene() {
    scenes::reload();
}

void TestAds::ShowIfNoInternetAvailable() {
    InternetPanelManager::ShowIfNoInternetAvailable();
}

void TestAds::ShowShortToastMessage() {
    MobileToast::Show("Shot Test Toast is showing", false);
}

void TestAds::ShowLongToastMessage() {
    MobileToast::Show("Long Test Toast is showing", true);
}

} // namespace fb
