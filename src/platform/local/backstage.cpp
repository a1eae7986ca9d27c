#include "platform/local/backstage.hpp"

#include <array>

namespace fb::platform::local {

std::string_view nameOf(AdKind kind) {
    constexpr std::array names{"interstitial", "rewarded", "app_open", "banner", "mrec"};
    // The kind is the index, so the names must stand in the order of AdKind. A value past the last
    // name throws std::out_of_range.
    return names.at(static_cast<std::size_t>(kind));
}

std::string toText(const Json& json) {
    // Text that is not valid UTF-8 gets replacement characters here, where the default handler
    // would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Backstage::recordCall(std::string_view service, std::string_view name, const Json& args) {
    options.journal.record(
        "call", {{"service", std::string(service)}, {"name", std::string(name)}, {"args", toText(args), true}});
}

void Backstage::recordEvent(std::string_view service, std::string_view name, std::string params) {
    options.journal.record(
        "event", {{"service", std::string(service)}, {"name", std::string(name)}, {"params", std::move(params), true}});
}

void Backstage::recordAd(std::string_view network, AdKind kind, std::string_view action, std::string_view placement) {
    if (isQuitting) return;
    options.journal.record("ad", {{"network", std::string(network)},
                                  {"format", std::string(nameOf(kind))},
                                  {"action", std::string(action)},
                                  {"placement", std::string(placement)}});
}

void Backstage::later(std::string_view service, Task task) {
    // A silent service drops the task, so its caller never hears back.
    if (!scripted(service, "silent")) courier.post(options.scenario.delay(service), std::move(task));
}

} // namespace fb::platform::local
