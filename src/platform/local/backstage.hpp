#pragma once

#include "platform/local/courier.hpp"
#include "platform/local/local.hpp"
#include "platform/services.hpp"

#include <nlohmann/json.hpp>

namespace fb::platform::local {

using Json = nlohmann::ordered_json;

/// What the stand-ins of one run share. Their state changes on the main thread only; just the callbacks travel.
class Backstage {
public:
    explicit Backstage(const Options& options) : options(options), courier(options.threads) {}

    bool scripted(std::string_view service, std::string_view outcome) const {
        return options.scenario.is(service, outcome);
    }

    void recordCall(std::string_view service, std::string_view name, const Json& args = Json::object());
    /// `params` is the JSON text that the service received.
    void recordEvent(std::string_view service, std::string_view name, std::string params = "{}");
    void recordAd(std::string_view network, AdKind kind, std::string_view action, std::string_view placement = {});

    /// Runs the task on the main thread after the service's delay, or never if the service is scripted to be silent.
    void later(std::string_view service, Task task);

    /// Calls back on the main thread. Only for use in a posted task.
    template <class Handler, class... Arguments>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a handler may replace itself; the copy outlives that.
    void callBack(Handler handler, Arguments... arguments) {
        for (int left = handler ? timesToAnswer() : 0; left > 0; --left) handler(arguments...);
    }

    /// Calls back on the services' thread. Only for use in a posted task.
    template <class Handler, class... Arguments>
    void raise(const Handler& handler, const Arguments&... arguments) {
        for (int left = handler ? timesToAnswer() : 0; left > 0; --left) {
            courier.sendOnServiceThread([=] { handler(arguments...); });
        }
    }

    const Options options;
    Courier courier;
    bool isFullScreenAdShowing = false;
    bool isQuitting = false;
    std::function<void(Admob::AppState)> appStateHandler;

private:
    int timesToAnswer() const { return scripted("answers", "twice") ? 2 : 1; }
};

/// The base of a stand-in for one service.
template <class Service>
class StandIn : public Service {
public:
    explicit StandIn(std::shared_ptr<Backstage> backstage) : backstage(std::move(backstage)) {}

protected:
    std::shared_ptr<Backstage> backstage;
};

/// The name of a format in the journal, which is also the name of its switch in the scenario.
std::string_view nameOf(AdKind kind);
std::string toText(const Json& json);

void addDeviceAndStore(Services& services, const std::shared_ptr<Backstage>& backstage);
void addAnalytics(Services& services, const std::shared_ptr<Backstage>& backstage);
void addRemoteConfig(Services& services, const std::shared_ptr<Backstage>& backstage);
void addConsent(Services& services, const std::shared_ptr<Backstage>& backstage);
void addMaxAndMetica(Services& services, const std::shared_ptr<Backstage>& backstage);
void addAdmob(Services& services, const std::shared_ptr<Backstage>& backstage);

} // namespace fb::platform::local
