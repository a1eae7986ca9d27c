#pragma once

#include "monetization/runtime/analytics/analytics_network.hpp"

#include <functional>
#include <span>

namespace fb::monetization {

/// Keeps events back until it has started, and drops revenue until then.
class FirebaseAnalyticsNetwork : public IAnalyticsInitialization,
                                 public IAnalyticsEventsService,
                                 public IAnalyticsAdRevenueService {
public:
    /// Gates both the remote fetch and this network. `onComplete` runs only if Firebase is usable.
    static void CheckAndFixDependenciesAsync(std::function<void()> onComplete);
    static bool DependenciesAvailable();

    void Initialize() override;
    bool IsInitialized() const override { return isInitialized; }
    void SendEvent(const std::string& name, const EventParameters& parameters) override;
    void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) override;

private:
    struct FirebaseEvent {
        std::string name;
        EventParameters parameters;
    };

    std::vector<FirebaseEvent> cacheEvents;
    bool isInitialized = false;
};

/// Active from the moment it is created.
class AppMetricaAnalyticsNetwork : public IAnalyticsEventsService, public IAnalyticsAdRevenueService {
public:
    AppMetricaAnalyticsNetwork();

    void SendEvent(const std::string& name, const EventParameters& parameters) override;
    /// Every item but the last is a key, and the last is the innermost value.
    void SendNestedEvent(const std::string& name, std::span<const std::string> parameters);
    void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) override;
};

/// Reports revenue, and passes the attributions that it learns of on to AppMetrica.
class AdjustAnalyticsNetwork : public IAnalyticsInitialization, public IAnalyticsAdRevenueService {
public:
    void Initialize() override;
    bool IsInitialized() const override { return isInitialized; }
    void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) override;

private:
    bool isInitialized = false;
};

} // namespace fb::monetization
