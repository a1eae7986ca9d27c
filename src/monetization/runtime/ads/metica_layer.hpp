#pragma once

#include "engine/core/event.hpp"
#include "monetization/runtime/ads/ad_types.hpp"
#include "platform/metica.hpp"

namespace fb::monetization {

/// Reports an impression that was served through MAX, with or without Metica.
void reportAppLovinRevenue(AdFormat format, const platform::AdInfo& ad, std::string placement);

/// Metica's layer over MAX. For a player whom the service assigns to it, interstitial and rewarded advertisements
/// load and show through here; for the others it only tells the service what MAX did.
class AdNetworkMetica : public Tracked {
public:
    /// Calls `done` on the main thread, once. It throws if the service does.
    void InitializeAsync(Action done);
    bool IsMeticaAdsEnabled() const { return isEnabled; }
    const std::string& AssignmentStatus() const { return assignmentStatus; }

    void ListenInterstitialEvents();
    void LoadInterstitial();
    bool IsInterstitialReady() const;
    void ShowInterstitial(const std::string& placementName, Action onClosed);

    void ListenRewardedEvents();
    void LoadRewarded();
    bool IsRewardedReady() const;
    void ShowRewarded(const std::string& placementName, Action onRewardedCallback);

    void NotifyAdLoadAttempt(const std::string& adUnit);
    void NotifyAdLoadFailed(const std::string& adUnit, const std::string& errorMessage);
    void NotifyAdLoadSuccess(const platform::AdInfo& ad);
    void NotifyAdShowSuccess(const platform::AdInfo& ad);

private:
    void onStarted(platform::MeticaAds::Status status);
    void onInterstitialHidden();
    void onInterstitialPaid(const platform::AdInfo& ad);
    void onRewarded(const platform::AdInfo& ad);

    bool isEnabled = false;
    std::string assignmentStatus;
    std::string interstitialPlacementName;
    std::string rewardedPlacementName;
    Action onStartComplete;
    Action onInterComplete;
    Action onRewardComplete;
};

} // namespace fb::monetization
