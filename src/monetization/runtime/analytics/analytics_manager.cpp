/*
 * Owns the analytics networks and forwards calls to them through three lists, for starting, events
 * and ad revenue. `Create` builds the networks and fills the lists, `Initialize` starts those that
 * wait, and `Dispose` clears the lists and destroys the networks. Before `Create` and after
 * `Dispose` the lists are empty, so the loops send nothing and need no check.
 */
#include "monetization/runtime/analytics/analytics_manager.hpp"

#include "engine/core/per_run.hpp"
#include "monetization/runtime/analytics/networks.hpp"
#include "monetization/runtime/analytics/revenue_campaigns.hpp"
#include "monetization/runtime/core/message.hpp"

#include <optional>

namespace fb::monetization::AnalyticsManager {
namespace {

struct Networks {
    AdjustAnalyticsNetwork adjust;
    FirebaseAnalyticsNetwork firebase;
    AppMetricaAnalyticsNetwork appMetrica;
    FirebaseTaichiCampaign taichi;
    MetaCampaignEvents meta;
};

struct State {
    // The lists below point into this object, so their pointers are valid just as long as it holds
    // a value.
    std::optional<Networks> networks;
    std::vector<IAnalyticsInitialization*> InitializableNetworks;
    std::vector<IAnalyticsEventsService*> EventsNetworks;
    std::vector<IAnalyticsAdRevenueService*> RevenueNetworks;
    Event<const AdRevenueInfo&> onAdRevenuePaid;
};

PerRun<State> state;

} // namespace

void Create() {
    // The names bind by position, so they must follow the order of the fields in `Networks`.
    auto& [adjust, firebase, appMetrica, taichi, meta] = state->networks.emplace();
    // AppMetrica is absent because its constructor activates it, so `IsNetworkInitialized` gives
    // false for it.
    state->InitializableNetworks = {&firebase, &adjust};
    state->EventsNetworks = {&appMetrica, &firebase};
    state->RevenueNetworks = {&firebase, &taichi, &adjust, &appMetrica, &meta};
}

void Initialize() {
    Message::Log(Tag::SDK, "Zentil_Initializing Analytics Manager...");
    for (IAnalyticsInitialization* network : state->InitializableNetworks) network->Initialize();
}

void Dispose() {
    // The pointers go first, so that no list refers to a destroyed network.
    state->InitializableNetworks.clear();
    state->EventsNetworks.clear();
    state->RevenueNetworks.clear();
    state->networks.reset();
}

void SendEvent(const std::string& eventName, const EventParameters& parameters) {
    for (IAnalyticsEventsService* network : state->EventsNetworks) network->SendEvent(eventName, parameters);
}

void SendRuntimeEvent(EventParameter parameter) {
    SendEvent("Monetization", {std::move(parameter)});
}

void SendAppMetricaEvent(const std::string& eventName, std::span<const std::string> parameters) {
    auto& networks = state->networks;
    if (networks) networks->appMetrica.SendNestedEvent(eventName, parameters);
}

void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) {
    for (IAnalyticsAdRevenueService* network : state->RevenueNetworks) network->ReportAdRevenue(adRevenueInfo);
    // Listeners hear of the impression after the networks have, and still do after `Dispose`,
    // which leaves the event's subscriptions alone.
    state->onAdRevenuePaid(adRevenueInfo);
}

Event<const AdRevenueInfo&>& OnAdRevenuePaidEvent() {
    return state->onAdRevenuePaid;
}

std::span<IAnalyticsInitialization* const> InitializableNetworks() {
    return state->InitializableNetworks;
}

} // namespace fb::monetization::AnalyticsManager
