#pragma once

#include "engine/core/event.hpp"
#include "monetization/runtime/analytics/analytics_network.hpp"

#include <span>

/// Fans the runtime's events and every paid impression out to the analytics networks. Main thread only.
namespace fb::monetization::AnalyticsManager {

/// Creates the networks, which activates AppMetrica. The others wait for `Initialize`.
void Create();
void Initialize();
/// Nothing is sent afterwards.
void Dispose();

void SendEvent(const std::string& eventName, const EventParameters& parameters = {});
/// The event "Monetization", with which the runtime reports on itself.
void SendRuntimeEvent(EventParameter parameter);
/// Reaches AppMetrica alone, with the list nested: a, b, c gives {"a":{"b":"c"}}.
void SendAppMetricaEvent(const std::string& eventName, std::span<const std::string> parameters);

void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo);
Event<const AdRevenueInfo&>& OnAdRevenuePaidEvent();

std::span<IAnalyticsInitialization* const> InitializableNetworks();

template <class Network>
bool IsNetworkInitialized() {
    for (const IAnalyticsInitialization* network : InitializableNetworks()) {
        if (dynamic_cast<const Network*>(network)) return network->IsInitialized();
    }
    return false;
}

} // namespace fb::monetization::AnalyticsManager
