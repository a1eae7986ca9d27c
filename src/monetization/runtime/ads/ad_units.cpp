/*
 * Holds the steps that the networks' units share: starting once an identifier is set, reporting
 * closes and rewards, and asking the manager again when a view has loaded.
 */
#include "monetization/runtime/ads/ad_units.hpp"

#include "monetization/runtime/ads/ads_manager.hpp"

#include <utility>

namespace fb::monetization {

void AdUnit::Initialize(std::string id) {
    adUnitId = std::move(id);
    if (!IsAdUnitEmpty()) start();
}

void IntersitialAdUnit::loadNextAndReportClose() {
    LoadInterstitial();
    // Runs a copy, since the callback may show another advertisement and so replace `onAdClosed`
    // while it is running.
    if (const Action action = onAdClosed) action();
}

void RewardedAdUnit::grantReward() {
    if (const Action action = std::exchange(onRewardComplete, nullptr)) action();
}

void AppOpenAdUnit::showIfStartingUp() {
    if (!showAppOpenOnLoad) return;
    // Clears the flag on all networks, so the first unit to load takes the start-up showing.
    AdsManager::ShowAppOpenOnLoad(false);
    AdsManager::ExtendAppOpenTime();
    ShowAppOpen("on_first_load");
}

bool ViewAdUnit::Has() {
    if (!isLoaded) Load();
    return isLoaded;
}

bool BannerAdUnit::honourWish() {
    if (AdsManager::BannerStatus()) AdsManager::ShowBanner();
    return AdsManager::BannerStatus();
}

bool MRecAdUnit::honourWish() {
    if (AdsManager::MRecStatus()) AdsManager::ShowMRec(AdsManager::StorePosition());
    return AdsManager::MRecStatus();
}

} // namespace fb::monetization
