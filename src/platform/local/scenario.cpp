/*
 * Keeps how the local services should behave in three maps: chosen outcomes, answer delays and
 * remote values held as text. A fixed table names the services and the outcomes they accept.
 * Setters check against it before storing anything, and a service that was never set falls back to
 * the first outcome in its row. Remote values arrive as JSON, singly or from a file, and a file
 * that cannot be used also turns the "fetch" service to "fail".
 */
#include "platform/local/scenario.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace fb::platform::local {
namespace {

constexpr double defaultDelay = 0.05;

// The reference stays valid for the rest of the program, because the table behind it is a
// function-local static.
const Scenario::Switch& switchOf(std::string_view service) {
    const auto& all = Scenario::switches();
    const auto found = std::ranges::find(all, service, &Scenario::Switch::service);
    if (found == all.end()) throw std::invalid_argument(fmt::format("There is no service \"{}\"", service));
    return *found;
}

// A JSON string loses its quotes while other values keep their JSON form: "red" becomes red, 12
// becomes 12 and {"b":1,"a":2} keeps its members in that order.
std::string asRemoteText(const nlohmann::ordered_json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

const std::vector<Scenario::Switch>& Scenario::switches() {
    static const std::vector<std::string_view> adOutcomes{"fill", "no_fill", "show_fails", "close_early", "stay_open"};
    static const std::vector<Switch> all{
        {"internet", {"on", "off"}},
        {"firebase", {"ok", "unavailable", "silent"}},
        {"fetch", {"ok", "fail", "pending", "unfinished", "silent"}},
        {"consent", {"none", "form", "error", "silent", "load_error", "show_error"}},
        {"consent_form", {"accept", "decline", "short_values", "no_values", "stay_open"}},
        {"interstitial", adOutcomes},
        {"rewarded", adOutcomes},
        {"app_open", adOutcomes},
        {"banner", adOutcomes},
        {"mrec", adOutcomes},
        {"max", {"ok", "no_fill", "silent"}},
        {"admob", {"ok", "no_fill", "no_ad", "no_paid_value", "silent"}},
        {"metica", {"holdout", "normal", "error", "throws", "silent"}},
        {"metica_config", {"ok", "error", "bad_json", "missing", "silent"}},
        {"facebook", {"ok", "throws", "silent"}},
        {"adjust", {"ok", "silent"}},
        {"game_analytics", {"ok", "not_ready", "throws"}},
        {"review", {"ok", "request_fails", "launch_fails"}},
        {"packs", {"ok", "fail", "slow"}},
        {"memory", {"4096", "2048"}},
        {"language", {"English", "French"}},
        {"advertising_id", {"ok", "none"}},
        {"wifi_picker", {"ok", "throws"}},
        {"answers", {"once", "twice"}},
    };
    return all;
}

void Scenario::set(std::string_view service, std::string_view outcome) {
    const auto& known = switchOf(service).outcomes;
    // The check comes before the write, so a rejected outcome leaves the earlier choice in force.
    if (std::ranges::find(known, outcome) == known.end()) {
        throw std::invalid_argument(
            fmt::format("The service \"{}\" takes {}, not \"{}\"", service, fmt::join(known, ", "), outcome));
    }
    outcomes[std::string(service)] = outcome;
}

std::string_view Scenario::outcome(std::string_view service) const {
    const auto found = outcomes.find(service);
    // Only a service without a stored outcome reaches the table, where an unknown name throws. A
    // stored outcome is returned as a view into the map, so do not hold it across a later set().
    return found == outcomes.end() ? switchOf(service).outcomes.front() : found->second;
}

void Scenario::setDelay(std::string_view service, double seconds) {
    delays[std::string(switchOf(service).service)] = seconds;
}

// Unlike outcome(), this does not check the name: an unknown service simply gets the default of
// 0.05 seconds.
double Scenario::delay(std::string_view service) const {
    const auto found = delays.find(service);
    return found == delays.end() ? defaultDelay : found->second;
}

void Scenario::setRemote(std::string_view key, std::string_view json) {
    // Malformed JSON throws before the map is touched, since the right side of an assignment is
    // evaluated first.
    remote[std::string(key)] = asRemoteText(nlohmann::ordered_json::parse(json));
}

std::string Scenario::loadRemoteFile(const std::string& path) {
    try {
        std::ifstream file(path);
        if (!file) throw std::runtime_error("the file cannot be opened");
        const auto values = nlohmann::ordered_json::parse(file);
        if (!values.is_object()) throw std::runtime_error("it does not hold a JSON object");
        // The whole file has been parsed by now, so a syntax error changes no value. Members are
        // merged: equal keys are overwritten and others stay. The empty string returned afterwards
        // means success.
        for (const auto& [key, value] : values.items()) remote[key] = asRemoteText(value);
        return {};
    } catch (const std::exception& error) {
        set("fetch", "fail");
        return fmt::format("No remote values from {}: {}", path, error.what());
    }
}

} // namespace fb::platform::local
