/*
 * Puts Metica between the units and MAX, and reports the revenue of AppLovin impressions.
 * InitializeAsync must finish first, because its answer decides whether the units load and show
 * through this layer or only notify it. On the enabled path a show stores its placement and
 * callback, and the events that follow read them back to report revenue, run the callback and load
 * the next advertisement.
 */
#include "monetization/runtime/ads/metica_layer.hpp"

#include "monetization/app/adjust_tracking_manager.hpp"
#include "monetization/runtime/analytics/analytics_manager.hpp"
#include "monetization/runtime/core/message.hpp"
#include "monetization/runtime/core/thread_dispatcher.hpp"
#include "platform/device.hpp"

#include <array>
#include <utility>

namespace fb::monetization {

using platform::AdInfo;
using platform::AdKind;
using platform::meticaAds;

void reportAppLovinRevenue(AdFormat format, const AdInfo& ad, std::string placement) {
    AnalyticsManager::ReportAdRevenue({.AdFormat = format,
                                       .Platform = "AppLovin",
                                       .AdSource = ad.networkName,
                                       .AdUnitName = ad.adUnitId,
                                       .Revenue = ad.revenue,
                                       .AdPlacement = std::move(placement)});
    // Medium rectangle revenue goes to analytics only; the other formats are also passed to
    // Adjust.
    if (format != AdFormat::MRec) AdjustTrackingManager->AdImpressionAppLovin(ad, format);
}

void AdNetworkMetica::InitializeAsync(Action done) {
    // Stored before the start, because onStarted ignores a status that finds no callback waiting.
    onStartComplete = std::move(done);
    meticaAds().setUserId(platform::device().uniqueId());
    meticaAds().start(onMainThread(*this, &AdNetworkMetica::onStarted));
}

void AdNetworkMetica::onStarted(platform::MeticaAds::Status status) {
    // Taking the callback out makes this a one-time step: a second status finds it empty and
    // returns before it can change isEnabled, so the units never switch paths midway.
    const Action done = std::exchange(onStartComplete, nullptr);
    if (!done) return;
    // The order must match the Status enumerators. A status beyond the table makes at throw
    // instead of reading past the end.
    constexpr std::array names{"Normal", "Holdout", "HoldoutDueToError"};
    isEnabled = status == platform::MeticaAds::Status::Normal;
    assignmentStatus = names.at(static_cast<std::size_t>(status));
    log::info("Zentil_IsMeticaAdsEnabled: {0}, Status: {1}, UserID: {2} ", trueOrFalse(isEnabled), assignmentStatus,
              platform::device().uniqueId());
    // Comes last, because the callback starts MAX and reads both the enabled flag and the
    // assignment status.
    done();
}

// Used in place of the MAX listeners, so revenue for this format is reported from here when the
// layer is enabled.
void AdNetworkMetica::ListenInterstitialEvents() {
    meticaAds().listen(AdKind::Interstitial, {.loadFailed = onMainThread(*this, &AdNetworkMetica::LoadInterstitial),
                                              .hidden = onMainThread(*this, &AdNetworkMetica::onInterstitialHidden),
                                              .paid = onMainThread(*this, &AdNetworkMetica::onInterstitialPaid)});
}

void AdNetworkMetica::LoadInterstitial() {
    meticaAds().load(AdKind::Interstitial);
}

bool AdNetworkMetica::IsInterstitialReady() const {
    return meticaAds().isReady(AdKind::Interstitial);
}

void AdNetworkMetica::ShowInterstitial(const std::string& placementName, Action onClosed) {
    // The paid event does not carry the game's placement name, so it is kept here until
    // onInterstitialPaid needs it.
    interstitialPlacementName = placementName;
    onInterComplete = std::move(onClosed);
    meticaAds().show(AdKind::Interstitial);
}

void AdNetworkMetica::onInterstitialHidden() {
    LoadInterstitial();
    // Works on a copy, because the callback may show another interstitial and so replace
    // onInterComplete while it is still running.
    if (const Action action = onInterComplete) action();
}

void AdNetworkMetica::onInterstitialPaid(const AdInfo& ad) {
    reportAppLovinRevenue(AdFormat::Interstitial, ad, interstitialPlacementName);
}

// A closed advertisement and a failed load both lead to a new load; the reward has an event of its
// own.
void AdNetworkMetica::ListenRewardedEvents() {
    meticaAds().listen(AdKind::Rewarded, {.loadFailed = onMainThread(*this, &AdNetworkMetica::LoadRewarded),
                                          .hidden = onMainThread(*this, &AdNetworkMetica::LoadRewarded),
                                          .rewarded = onMainThread(*this, &AdNetworkMetica::onRewarded)});
}

void AdNetworkMetica::LoadRewarded() {
    meticaAds().load(AdKind::Rewarded);
}

bool AdNetworkMetica::IsRewardedReady() const {
    return meticaAds().isReady(AdKind::Rewarded);
}

void AdNetworkMetica::ShowRewarded(const std::string& placementName, Action onRewardedCallback) {
    rewardedPlacementName = placementName;
    onRewardComplete = std::move(onRewardedCallback);
    meticaAds().show(AdKind::Rewarded);
}

// The service has no paid event for this format, so the reward stands in for it.
void AdNetworkMetica::onRewarded(const AdInfo& ad) {
    reportAppLovinRevenue(AdFormat::Rewarded, ad, rewardedPlacementName);
    // The callback is removed before it runs, so one show grants at most one reward, and a new
    // callback stored during the call is not wiped afterwards.
    if (const Action action = std::exchange(onRewardComplete, nullptr)) action();
}

// This and the three methods below serve the direct path, where MAX does the work and the service
// only hears of it.
void AdNetworkMetica::NotifyAdLoadAttempt(const std::string& adUnit) {
    meticaAds().notifyLoadAttempt(adUnit);
}

void AdNetworkMetica::NotifyAdLoadFailed(const std::string& adUnit, const std::string& errorMessage) {
    meticaAds().notifyLoadFailed(adUnit, errorMessage);
}

void AdNetworkMetica::NotifyAdLoadSuccess(const AdInfo& ad) {
    meticaAds().notifyLoadSuccess(ad);
}

// The units call this from MAX's paid event, not when the advertisement appears.
void AdNetworkMetica::NotifyAdShowSuccess(const AdInfo& ad) {
    meticaAds().notifyShowSuccess(ad);
}

} // namespace fb::monetization
