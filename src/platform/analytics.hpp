/*
 * Declares the interfaces through which the runtime talks to AppMetrica, Adjust and Facebook, with
 * the plain structures that they take. Attribution is shared: Adjust delivers one through the
 * callback in its settings, and AppMetrica accepts one as a report. The services are reached
 * through the accessor functions at the end.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fb::platform {

/// Where an installation came from.
struct Attribution {
    std::string network;
    std::string campaign;
};

class AppMetrica {
public:
    struct Settings {
        std::string apiKey;
        bool logs;
        bool crashReporting;
        bool nativeCrashReporting;
        bool sessionsAutoTracking;
        int sessionTimeout;
        bool firstActivationAsUpdate;
    };
    enum class AdType { Interstitial, Rewarded, Banner, MRec, Other };
    // The amount is in the units of `currency`, so the two must be filled in together.
    struct AdRevenue {
        double amount;
        std::string currency;
        std::string network;
        std::string adUnitId;
        std::string placement;
        AdType type;
        // Extra details as text; a map keeps one value for each key.
        std::map<std::string, std::string> payload;
    };

    virtual ~AppMetrica() = default;

    virtual void activate(const Settings& settings) = 0;
    /// `json` is empty for an event without parameters.
    virtual void reportEvent(std::string_view name, std::string_view json) = 0;
    virtual void reportAdRevenue(const AdRevenue& revenue) = 0;
    virtual void reportAdjustAttribution(const Attribution& attribution) = 0;
    // Takes just the text of an exception, as the main-thread queue does when an action throws.
    virtual void reportUnhandledException(std::string_view message) = 0;
};

class Adjust {
public:
    enum class Environment { Sandbox, Production };
    // Numbered from 1, so Suppress is 7 and a zero-initialised value names no level.
    enum class LogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };
    struct Settings {
        std::string appToken;
        Environment environment;
        LogLevel logLevel;
        // A handler that touches state of the main thread has to pass the work on, for instance
        // through onMainThread.
        std::function<void(const Attribution&)> onAttribution; ///< Called on any thread.
    };
    struct AdRevenue {
        // May be left empty, unlike the source-less AdRevenue of AppMetrica, which has no such
        // field.
        std::optional<std::string> source;
        double amount;
        std::string currency;
        std::string network;
        std::string adUnitId;
        std::string placement;
    };
    struct SharingOption {
        std::string key;
        std::string value;
    };

    virtual ~Adjust() = default;

    virtual void start(const Settings& settings) = 0;
    virtual void trackAdRevenue(const AdRevenue& revenue) = 0;
    // The options are a list, so their order is kept and a key may occur more than once.
    virtual void trackDataSharing(std::string_view partner, const std::vector<SharingOption>& options) = 0;
    /// The game's own name for the advertisement that it is about to ask for, kept with the attribution notes.
    virtual void notePlacement(std::string_view raw) = 0;
};

/// Its callbacks run on the main thread.
class Facebook {
public:
    virtual ~Facebook() = default;

    virtual bool isInitialized() const = 0;
    // The two callbacks are separate: the first reports the end of initialisation, the second
    // passes a flag for whether the game is shown.
    virtual void initialize(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHide) = 0;
    virtual void activateApp() = 0;
    /// May throw.
    virtual void logAppEvent(std::string_view name) = 0;
};

// The accessors return references, so a caller has no null to check and does not own the service.
AppMetrica& appMetrica();
Adjust& adjust();
Facebook& facebook();

} // namespace fb::platform
