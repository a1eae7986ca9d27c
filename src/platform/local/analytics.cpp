/*
 * Stands in for five analytics services by reporting their calls to a shared backstage. Analytics
 * and revenue events go through recordEvent with their parameters as JSON text, while set-up and
 * other calls go through recordCall. Adjust and Facebook also answer their start later, through
 * callbacks. Scripted outcomes can make Facebook and GameAnalytics throw, or keep the latter's
 * remote configuration from being ready, so that callers' handling of these cases can be
 * exercised.
 */
#include "platform/local/backstage.hpp"

#include <array>
#include <stdexcept>

// The services' keys and tokens are never recorded.
namespace fb::platform::local {
namespace {

class LocalFirebaseAnalytics : public StandIn<FirebaseAnalytics> {
public:
    using StandIn::StandIn;

    void enableCollection() override { backstage->recordCall("firebase", "enable_collection"); }

    void logEvent(std::string_view name, const std::vector<Parameter>& parameters) override {
        // Starting from an object makes an event without parameters read {} and not null.
        Json params = Json::object();
        for (const Parameter& parameter : parameters) {
            // The visit keeps each value's own type: the integer 3 is written as 3 and the text 3
            // in quotes. If a name occurs twice, the later value stands.
            std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
        }
        backstage->recordEvent("firebase", name, toText(params));
    }

    void setConsent(const Consent& consent) override {
        backstage->recordCall("firebase", "set_consent",
                              {{"analytics_storage", consent.analyticsStorage},
                               {"ad_storage", consent.adStorage},
                               {"ad_user_data", consent.adUserData},
                               {"ad_personalization", consent.adPersonalization}});
    }
};

class LocalAppMetrica : public StandIn<AppMetrica> {
public:
    using StandIn::StandIn;

    void activate(const Settings& settings) override {
        // Of the settings only the timeout is passed on, which keeps the rest out of the journal.
        backstage->recordCall("appmetrica", "activate", {{"session_timeout", settings.sessionTimeout}});
    }

    void reportEvent(std::string_view name, std::string_view json) override {
        // The text is passed on as it stands, without being parsed, so it has to be valid JSON
        // already. An empty one becomes {} to keep the entry well formed.
        backstage->recordEvent("appmetrica", name, json.empty() ? "{}" : std::string(json));
    }

    void reportAdRevenue(const AdRevenue& revenue) override {
        // The names follow the order of the revenue type's values. A type added there needs a name
        // here, or at() throws when it is first reported.
        constexpr std::array types{"interstitial", "rewarded", "banner", "mrec", "other"};
        backstage->recordEvent("appmetrica", "ad_revenue",
                               toText({{"amount", revenue.amount},
                                       {"currency", revenue.currency},
                                       {"network", revenue.network},
                                       {"unit", revenue.adUnitId},
                                       {"placement", revenue.placement},
                                       {"type", types.at(static_cast<std::size_t>(revenue.type))},
                                       {"payload", revenue.payload}}));
    }

    void reportAdjustAttribution(const Attribution& attribution) override {
        backstage->recordCall("appmetrica", "external_attribution", {{"network", attribution.network}});
    }

    void reportUnhandledException(std::string_view message) override {
        backstage->recordCall("appmetrica", "unhandled_exception", {{"message", message}});
    }
};

class LocalAdjust : public StandIn<Adjust> {
public:
    using StandIn::StandIn;

    void start(const Settings& settings) override {
        backstage->recordCall("adjust", "start", {{"sandbox", settings.environment == Environment::Sandbox}});
        // The handler is copied out of the settings, which may be gone when the answer comes. The
        // attribution names Organic whatever the settings say.
        backstage->later("adjust", [this, handler = settings.onAttribution] {
            backstage->raise(handler, Attribution{.network = "Organic"});
        });
    }

    void trackAdRevenue(const AdRevenue& revenue) override {
        backstage->recordEvent("adjust", "ad_revenue",
                               toText({{"source", revenue.source ? Json(*revenue.source) : Json()},
                                       {"amount", revenue.amount},
                                       {"currency", revenue.currency},
                                       {"network", revenue.network},
                                       {"unit", revenue.adUnitId},
                                       {"placement", revenue.placement}}));
    }

    void trackDataSharing(std::string_view partner, const std::vector<SharingOption>& options) override {
        Json params = Json::object();
        // Options are nested under their partner: key a with value x for partner p gives p an
        // object in which a is x. The first option creates that object, and a repeated key keeps
        // its last value. An empty list is recorded as {}.
        for (const SharingOption& option : options) params[partner][option.key] = option.value;
        backstage->recordCall("adjust", "data_sharing", params);
    }

    void notePlacement(std::string_view raw) override { backstage->recordCall("adjust", "placement", {{"raw", raw}}); }
};

class LocalFacebook : public StandIn<Facebook> {
public:
    using StandIn::StandIn;

    bool isInitialized() const override { return isReady; }
    void activateApp() override { backstage->recordCall("facebook", "activate_app"); }

    // The unnamed second callback is never called here; only completion is reported.
    void initialize(std::function<void()> onInitialized, std::function<void(bool)>) override {
        backstage->recordCall("facebook", "initialize");
        backstage->later("facebook", [this, onInitialized] {
            // Set before the callback, so that code run from it already finds isInitialized()
            // true. Until then it stays false, even though initialize() has returned.
            isReady = true;
            backstage->callBack(onInitialized);
        });
    }

    void logAppEvent(std::string_view name) override {
        // The throw comes before the record, so a refused event leaves no trace in the journal.
        if (backstage->scripted("facebook", "throws")) throw std::runtime_error("Facebook refused the event");
        backstage->recordEvent("facebook", name);
    }

private:
    bool isReady = false;
};

class LocalGameAnalytics : public StandIn<GameAnalytics> {
public:
    using StandIn::StandIn;

    void initialize() override { backstage->recordCall(service, "initialize"); }
    void subscribeToMaxImpressions() override { backstage->recordCall(service, "subscribe_max_impressions"); }
    void applyRemoteConfig() override { backstage->recordCall(service, "apply_remote_config"); }
    // Readiness depends on the script alone, not on whether initialize() has been called.
    bool isRemoteConfigReady() const override { return !backstage->scripted("game_analytics", "not_ready"); }

    void designEvent(std::string_view name) override {
        // Design, progression and resource events are all recorded under one service, so the type
        // parameter is what tells them apart.
        backstage->recordEvent(service, name, toText({{"type", "design"}}));
    }

    void progressionEvent(ProgressionStatus status, std::string_view name) override {
        // Indexed by ProgressionStatus: Fail has the value 2 and picks the third name.
        constexpr std::array statuses{"Start", "Complete", "Fail"};
        backstage->recordEvent(
            service, name,
            toText({{"type", "progression"}, {"status", statuses.at(static_cast<std::size_t>(status))}}));
    }

    void resourceEvent(const ResourceEvent& event) override {
        // The event takes the item's type as its name and carries its id as a parameter. The
        // amount is recorded as given, so a sink of 5 reads as flow sink with amount 5, not as -5.
        backstage->recordEvent(service, event.itemType,
                               toText({{"type", "resource"},
                                       {"flow", event.flow == ResourceFlow::Source ? "source" : "sink"},
                                       {"currency", event.currency},
                                       {"amount", event.amount},
                                       {"item_id", event.itemId}}));
    }

    std::string remoteValue(std::string_view key, std::string_view fallback) const override {
        // Checked before the lookup, so under this script even a key that the scenario defines
        // throws.
        if (backstage->scripted("game_analytics", "throws")) throw std::runtime_error("The value could not be read");
        const auto& remote = backstage->options.scenario.remoteValues();
        const auto found = remote.find(key);
        // The fallback serves only keys that the scenario lacks; a key set to an empty text
        // returns that empty text.
        return found == remote.end() ? std::string(fallback) : found->second;
    }

private:
    // This is the name that entries carry. The scripted outcomes above use game_analytics, with an
    // underscore, and the two are not interchangeable.
    static constexpr std::string_view service = "gameanalytics";
};

} // namespace

// All five receive the same backstage, so they follow one scenario and report to one place.
void addAnalytics(Services& services, const std::shared_ptr<Backstage>& backstage) {
    services.firebaseAnalytics = std::make_unique<LocalFirebaseAnalytics>(backstage);
    services.appMetrica = std::make_unique<LocalAppMetrica>(backstage);
    services.adjust = std::make_unique<LocalAdjust>(backstage);
    services.facebook = std::make_unique<LocalFacebook>(backstage);
    services.gameAnalytics = std::make_unique<LocalGameAnalytics>(backstage);
}

} // namespace fb::platform::local
