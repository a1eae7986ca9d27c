/*
 * Adds up the revenue of paid impressions and reports milestones to Firebase, to the runtime's own
 * events and to Facebook. The Firebase campaign keeps two independent running totals, one cut by
 * amount and one by number of impressions, and restarts a total after reporting it. The Facebook
 * tracker keeps a lifetime total and a list of the thresholds already sent. Totals are written
 * back to the settings with each impression that is counted.
 */
#include "monetization/runtime/analytics/revenue_campaigns.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/settings/settings.hpp"
#include "monetization/runtime/analytics/analytics_manager.hpp"
#include "monetization/runtime/analytics/networks.hpp"
#include "monetization/runtime/core/numbers.hpp"
#include "platform/analytics.hpp"
#include "platform/firebase.hpp"
#include "tuning/app_constants.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace fb::monetization {
namespace {

constexpr std::string_view revenueKey = "revenue_add";
constexpr std::string_view blockRevenueKey = "revenue_add_OnImpression";
constexpr std::string_view impressionCountKey = "ImpressionCount";
constexpr std::string_view totalRevenueKey = "TotalRevenue";
constexpr std::string_view sentThresholdsKey = "FbSentThresholds";

double storedNumber(std::string_view key) {
    // Missing or unreadable text counts as 0, so a new installation starts from nothing.
    return parseNumber<double>(settings::getText(key)).value_or(0);
}

void storeNumber(std::string_view key, double number) {
    // Text keeps the full `double`, because `fmt` writes the shortest digits that read back as the
    // same value.
    settings::setText(key, fmt::to_string(number));
}

void sendCampaignEvent(std::string_view firebaseEvent, std::string runtimeParameter, double revenue) {
    platform::firebaseAnalytics().logEvent(firebaseEvent, {{"value", revenue}, {"currency", "USD"}});
    AnalyticsManager::SendRuntimeEvent({std::move(runtimeParameter), fmt::to_string(revenue)});
}

struct MetaState {
    MetaState() {
        for (const std::string& part : split(settings::getText(sentThresholdsKey), ',')) {
            if (const auto threshold = parseNumber<double>(part)) fbSent.push_back(*threshold);
        }
    }

    double totalRevenue = settings::getFloat(totalRevenueKey);
    std::vector<double> fbSent;
    std::vector<double> facebookThresholds;
};

PerRun<MetaState> meta;

void CheckFacebookThresholds() {
    // Nothing is marked as sent here, so thresholds passed in the meantime are caught up at a
    // later call.
    if (!platform::facebook().isInitialized()) return;
    for (const double threshold : meta->facebookThresholds) {
        // With 1.2 earned, thresholds of 0.5, 1 and 2, and 0.5 already sent, just 1 gets through.
        // The exact comparison also works after a restart, because the list is stored with full
        // digits.
        if (threshold > meta->totalRevenue || std::ranges::count(meta->fbSent, threshold) > 0) continue;
        std::string name = fmt::format("ad_revenue_{}_usd", threshold);
        std::ranges::replace(name, '.', '_');
        log::info("Zentil_[AdRevenueTracker] Facebook Event Sending: {}", name);
        platform::facebook().logAppEvent(name);
        meta->fbSent.push_back(threshold);
        // Saved right after the event, so that a restart doesn't send it again.
        settings::setText(sentThresholdsKey, fmt::format("{}", fmt::join(meta->fbSent, ",")));
        settings::save();
    }
}

} // namespace

void FirebaseTaichiCampaign::ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) {
    if (!AnalyticsManager::IsNetworkInitialized<FirebaseAnalyticsNetwork>()) return;
    CheckTheRevenueThreshold(adRevenueInfo.Revenue);
    CheckTheImpressionForRevenue(adRevenueInfo.Revenue);
}

void FirebaseTaichiCampaign::CheckTheRevenueThreshold(double revenue) {
    double total = storedNumber(revenueKey) + revenue;
    log::info("RevenueAds: {}", total);
    // The whole total is sent and the excess isn't carried over: with a limit of 0.01, a stored
    // 0.007 and a new 0.004 send 0.011, and the sum restarts at 0.
    if (total >= double{AppConstants->revenue_maxValue}) {
        sendCampaignEvent("custom_ad_impression", "custom_ad_impression", total);
        total = 0;
    }
    storeNumber(revenueKey, total);
}

void FirebaseTaichiCampaign::CheckTheImpressionForRevenue(double revenue) {
    const int count = settings::addInt(impressionCountKey);
    double total = storedNumber(blockRevenueKey) + revenue;
    log::info("RevenueAds!: {} in {} impressions", total, count);
    if (count >= AppConstants->AdImpressionThreshold) {
        log::info("Zentil_RevenueAds!: {}", total);
        sendCampaignEvent("count_ad_impression", "st", total);
        // Count and total restart together, so that the next block sums up its own impressions
        // alone.
        settings::setInt(impressionCountKey, 0);
        total = 0;
    }
    storeNumber(blockRevenueKey, total);
}

void MetaCampaignEvents::Initialize(std::vector<double> thresholds) {
    // Replaces the list without checking it; thresholds already passed wait for the next
    // `TrackRevenue`.
    meta->facebookThresholds = std::move(thresholds);
}

void MetaCampaignEvents::TrackRevenue(double dollars) {
    meta->totalRevenue += dollars;
    settings::setFloat(totalRevenueKey, static_cast<float>(meta->totalRevenue));
    settings::save();
    // This tracker is last in the manager's revenue list, so an exception that escaped would keep
    // `AnalyticsManager::ReportAdRevenue` from notifying its listeners.
    try {
        CheckFacebookThresholds();
    } catch (const std::exception& exception) {
        log::error("Zentil_ExceptionCheckFacebookThresholds{}", exception.what());
    }
}

} // namespace fb::monetization
