#pragma once

#include "monetization/runtime/ads/ad_types.hpp"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace fb::monetization {

/// A map inside an event, as compact JSON.
struct NestedMap {
    std::string json;
};

struct EventParameter {
    std::string name;
    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, NestedMap> value;
};
using EventParameters = std::vector<EventParameter>;

/// A network that sends nothing until the first consent result starts it.
class IAnalyticsInitialization {
public:
    virtual ~IAnalyticsInitialization() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
};

class IAnalyticsEventsService {
public:
    virtual ~IAnalyticsEventsService() = default;
    virtual void SendEvent(const std::string& name, const EventParameters& parameters) = 0;
};

class IAnalyticsAdRevenueService {
public:
    virtual ~IAnalyticsAdRevenueService() = default;
    virtual void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) = 0;
};

} // namespace fb::monetization
