#pragma once

#include "monetization/runtime/analytics/analytics_network.hpp"

// Two trackers that turn paid impressions into campaign events. Their totals are stored, and so survive restarts.
namespace fb::monetization {

/// Tells Firebase each time that revenue reaches a remote amount, and after each block of impressions. It counts
/// nothing before Firebase has started.
class FirebaseTaichiCampaign : public IAnalyticsAdRevenueService {
public:
    void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) override;

private:
    static void CheckTheRevenueThreshold(double revenue);
    static void CheckTheImpressionForRevenue(double revenue);
};

/// Tells Facebook of each threshold that the installation's lifetime revenue passes, once.
class MetaCampaignEvents : public IAnalyticsAdRevenueService {
public:
    /// Sets the thresholds, in US dollars.
    static void Initialize(std::vector<double> thresholds);
    static void TrackRevenue(double dollars);

    void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) override { TrackRevenue(adRevenueInfo.Revenue); }
};

} // namespace fb::monetization
