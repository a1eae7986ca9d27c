/*
 * Activates AppMetrica on construction and translates events and paid impressions into its calls.
 * Parameters become one JSON object that is assembled as text, with names and strings passing
 * through `jsonString` and nested maps inserted as they are. Revenue goes out separately, with an
 * ad type and a payload that carries the ad platform.
 */
#include "monetization/runtime/analytics/networks.hpp"
#include "monetization/runtime/core/configuration.hpp"
#include "monetization/runtime/core/json_record.hpp"
#include "platform/analytics.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace fb::monetization {
namespace {

using AdType = platform::AppMetrica::AdType;

// Visitor for the value of an `EventParameter`. The plain overloads win over the template on an
// equal match, so text goes through `jsonString`, while true and 5 are written bare.
struct JsonWriter {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return jsonString(text); }
    // The map is JSON already, and `jsonString` would turn it into a quoted string.
    std::string operator()(const NestedMap& map) const { return map.json; }
    std::string operator()(const auto& scalar) const { return fmt::to_string(scalar); }
};

AdType adTypeOf(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return AdType::Interstitial;
    case AdFormat::Rewarded: return AdType::Rewarded;
    // Both kinds of banner are reported alike, and a format without a case of its own becomes
    // `Other`.
    case AdFormat::Banner:
    case AdFormat::CollapsibleBanner: return AdType::Banner;
    case AdFormat::MRec: return AdType::MRec;
    default: return AdType::Other;
    }
}

} // namespace

AppMetricaAnalyticsNetwork::AppMetricaAnalyticsNetwork() {
    const AppMetricaConfiguration& configuration = configurations->appMetrica;
    platform::appMetrica().activate({.apiKey = configuration.ApiKey,
                                     .logs = configuration.Logs,
                                     .crashReporting = configuration.CrashReporting,
                                     .nativeCrashReporting = configuration.NativeCrashReporting,
                                     .sessionsAutoTracking = configuration.SessionsAutoTracking,
                                     .sessionTimeout = configuration.SessionTimeout,
                                     .firstActivationAsUpdate = false});
}

void AppMetricaAnalyticsNetwork::SendEvent(const std::string& name, const EventParameters& parameters) {
    std::vector<std::string> members;
    for (const EventParameter& parameter : parameters) {
        members.push_back(jsonString(parameter.name) + ':' + std::visit(JsonWriter(), parameter.value));
    }
    // The doubled braces are literal ones: a count of 5 and a flag that is true give
    // {"count":5,"flag":true}. Without parameters the text is empty, not {}.
    platform::appMetrica().reportEvent(name, members.empty() ? "" : fmt::format("{{{}}}", fmt::join(members, ",")));
}

void AppMetricaAnalyticsNetwork::SendNestedEvent(const std::string& name, std::span<const std::string> parameters) {
    std::string json;
    // An empty list must skip this block, because its size less one would wrap around and `back`
    // would have nothing to return.
    if (!parameters.empty()) {
        const auto keys = parameters.first(parameters.size() - 1);
        for (const std::string& key : keys) json += '{' + jsonString(key) + ':';
        json += jsonString(parameters.back());
        // One brace closes per key: a, b, c has two keys, so two braces follow "c". A single item
        // has no key and is sent as a bare JSON string.
        json.append(keys.size(), '}');
    }
    platform::appMetrica().reportEvent(name, json);
}

void AppMetricaAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo& info) {
    platform::appMetrica().reportAdRevenue({.amount = info.Revenue,
                                            .currency = info.Currency,
                                            .network = info.AdSource,
                                            .adUnitId = info.AdUnitName,
                                            .placement = info.AdPlacement,
                                            .type = adTypeOf(info.AdFormat),
                                            .payload = {{runtimeVersion, info.Platform}}});
}

} // namespace fb::monetization
