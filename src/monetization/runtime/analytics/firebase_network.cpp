/*
 * Passes events and ad revenue to Firebase, gated first by a dependency check and then by
 * `Initialize`. The networks share the check's result, and without it `Initialize` returns and
 * leaves the network waiting. Until the start, events collect in a bounded cache, which is then
 * sent in its original order, while revenue is dropped. Parameters are converted to text, 64-bit
 * integers or doubles on the way out.
 */
#include "engine/core/per_run.hpp"
#include "monetization/runtime/analytics/networks.hpp"
#include "monetization/runtime/consent/consent_manager.hpp"
#include "monetization/runtime/core/message.hpp"
#include "platform/firebase.hpp"

#include <fmt/format.h>

#include <concepts>
#include <utility>

namespace fb::monetization {
namespace {

using FirebaseParameters = std::vector<platform::FirebaseAnalytics::Parameter>;

// Once 256 events wait, later ones are dropped, so the earliest are the ones that survive.
constexpr std::size_t cacheLimit = 256;
constexpr std::string_view impressionEvent = "ad_impression";

struct Dependencies {
    bool available = false;
};
PerRun<Dependencies> dependencies;

template <class Value>
void append(FirebaseParameters& parameters, const std::string& name, const Value& value) {
    // `bool` has to be tested first, since it also satisfies `std::integral` and would otherwise
    // be sent as 0 or 1.
    if constexpr (std::same_as<Value, bool>) {
        parameters.push_back({name, std::string(trueOrFalse(value))});
    } else if constexpr (std::integral<Value>) {
        parameters.push_back({name, std::int64_t{value}});
    } else if constexpr (std::floating_point<Value>) {
        parameters.push_back({name, double{value}});
    } else if constexpr (std::same_as<Value, std::string>) {
        parameters.push_back({name, value});
    } else {
        // Nested maps and empty values end up here: the parameter is left out, but the rest of the
        // event is still sent.
        Message::LogWarning(
            Tag::Firebase,
            fmt::format("Zentil_Parameter '{}' is a dictionary, and will be ignored. See error code '21' "
                        "at https://firebase.google.com/docs/analytics/errors",
                        name));
    }
}

FirebaseParameters convert(const EventParameters& parameters) {
    FirebaseParameters converted;
    for (const EventParameter& parameter : parameters) {
        std::visit([&](const auto& value) { append(converted, parameter.name, value); }, parameter.value);
    }
    return converted;
}

} // namespace

void FirebaseAnalyticsNetwork::CheckAndFixDependenciesAsync(std::function<void()> onComplete) {
    dependencies->available = false;
    Message::Log(Tag::Firebase, "Zentil_CheckAndFixDependenciesAsync");
    platform::remoteConfig().checkDependencies([onComplete = std::move(onComplete)](const std::string& status) {
        Message::Log(Tag::Firebase, fmt::format("Zentil_DependencyStatus: {0}", status));
        // The exchange returns the old flag, so a repeated "Available" report for the same check
        // doesn't run `onComplete` again. Another status leaves the flag as it is and the callback
        // unused.
        if (status == "Available" && !std::exchange(dependencies->available, true)) onComplete();
    });
}

bool FirebaseAnalyticsNetwork::DependenciesAvailable() {
    return dependencies->available;
}

void FirebaseAnalyticsNetwork::Initialize() {
    if (!DependenciesAvailable()) return;
    // Must be set before the loop below, or `SendEvent` would put the cached events back into the
    // cache.
    isInitialized = true;
    platform::firebaseAnalytics().enableCollection();
    ConsentManager::AddAndUpdateConsentService(std::make_unique<FirebaseConsentSettings>());
    Message::Log(Tag::Firebase, "Zentil_Analytics collection enabled");
    // Taking the events out leaves the member empty, so a second start can't send them twice.
    for (const FirebaseEvent& event : std::exchange(cacheEvents, {})) {
        Message::Log(Tag::Firebase, fmt::format("Zentil_Sending cached event '{}'", event.name));
        SendEvent(event.name, event.parameters);
    }
}

void FirebaseAnalyticsNetwork::SendEvent(const std::string& name, const EventParameters& parameters) {
    // This name is reserved for `ReportAdRevenue`, which logs directly and so isn't stopped here.
    // An ordinary event under it would mix with the revenue figures.
    if (name == impressionEvent) return;
    if (isInitialized) {
        platform::firebaseAnalytics().logEvent(name, convert(parameters));
    } else if (cacheEvents.size() < cacheLimit) {
        Message::Log(Tag::Firebase, fmt::format("Zentil_Cached event '{}'", name));
        cacheEvents.push_back({name, parameters});
    }
}

void FirebaseAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo& info) {
    if (!isInitialized) return;
    platform::firebaseAnalytics().logEvent(impressionEvent, {{"ad_platform", info.Platform},
                                                             {"ad_source", info.AdSource},
                                                             {"ad_unit_name", info.AdUnitName},
                                                             {"ad_format", std::string(nameOf(info.AdFormat))},
                                                             {"value", info.Revenue},
                                                             {"currency", info.Currency},
                                                             {"ad_placement", info.AdPlacement}});
}

} // namespace fb::monetization
