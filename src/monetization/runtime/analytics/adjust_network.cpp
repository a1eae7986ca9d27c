/*
 * Starts Adjust from the configuration and sends it the revenue of paid impressions. Starting also
 * hands over a callback, through which attributions travel by way of the main thread to
 * AppMetrica, and registers Adjust for consent updates. Revenue reported before the start is
 * dropped, not kept.
 */
#include "monetization/runtime/analytics/networks.hpp"
#include "monetization/runtime/consent/consent_manager.hpp"
#include "monetization/runtime/core/configuration.hpp"
#include "monetization/runtime/core/message.hpp"
#include "monetization/runtime/core/thread_dispatcher.hpp"
#include "platform/analytics.hpp"

namespace fb::monetization {
namespace {

void onAttribution(const platform::Attribution& attribution) {
    // The attribution is captured by value, because the lambda may run after the reference has
    // expired.
    AdjustThreadDispatcher::RunOnMainThread(
        [attribution] { platform::appMetrica().reportAdjustAttribution(attribution); });
}

// The comparison is exact and case-sensitive: "Admob" gives "admob_sdk", while "AdMob" gives no
// source.
std::optional<std::string> sourceOf(std::string_view adPlatform) {
    if (adPlatform == "AppLovin") return "applovin_max_sdk";
    if (adPlatform == "Admob") return "admob_sdk";
    return std::nullopt;
}

} // namespace

void AdjustAnalyticsNetwork::Initialize() {
    Message::Log(Tag::Adjust, "Zentil_Initiazling...Adjust");
    const AdjustConfiguration& configuration = configurations->adjust;
    platform::adjust().start({.appToken = configuration.AppToken,
                              .environment = configuration.Environment,
                              .logLevel = configuration.LogLevel,
                              .onAttribution = onAttribution});
    // Registering applies the stored consent at once through `trackDataSharing`, so Adjust has to
    // be started before this.
    ConsentManager::AddAndUpdateConsentService(std::make_unique<AdjustConsentSettings>());
    isInitialized = true;
}

void AdjustAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo& info) {
    if (!isInitialized) return;
    platform::adjust().trackAdRevenue({.source = sourceOf(info.Platform),
                                       .amount = info.Revenue,
                                       .currency = info.Currency,
                                       .network = info.AdSource,
                                       .adUnitId = info.AdUnitName,
                                       .placement = info.AdPlacement});
}

} // namespace fb::monetization
