#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fb::platform {

/// Firebase's core and its Remote Config. Every continuation runs on the main thread.
class RemoteConfig {
public:
    enum class FetchStatus { Success, Failure, Pending };
    enum class Source { Static, Remote, Default };
    using Default = std::variant<bool, int, std::int64_t, float, double, std::string>;
    using Defaults = std::map<std::string, Default, std::less<>>;

    virtual ~RemoteConfig() = default;

    /// Answers with the name of a status, of which only "Available" is good.
    virtual void checkDependencies(std::function<void(const std::string& status)> done) = 0;
    virtual void setDefaults(const Defaults& defaults, std::function<void()> done) = 0;
    virtual void fetch(int cacheSeconds, std::function<void(bool finished)> done) = 0;
    virtual void activate(std::function<void()> done) = 0;
    virtual FetchStatus lastFetchStatus() const = 0;
    virtual std::string lastFetchTime() const = 0;

    // An unknown key reads as zero; a value that does not convert throws.
    virtual Source sourceOf(std::string_view key) const = 0;
    virtual bool readBool(std::string_view key) const = 0;
    virtual std::int64_t readInteger(std::string_view key) const = 0;
    virtual double readNumber(std::string_view key) const = 0;
    virtual std::string readText(std::string_view key) const = 0;
};

class FirebaseAnalytics {
public:
    struct Parameter {
        std::string name;
        std::variant<std::int64_t, double, std::string> value;
    };
    struct Consent {
        bool analyticsStorage;
        bool adStorage;
        bool adUserData;
        bool adPersonalization;
    };

    virtual ~FirebaseAnalytics() = default;

    virtual void enableCollection() = 0;
    virtual void logEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
    virtual void setConsent(const Consent& consent) = 0;
};

RemoteConfig& remoteConfig();
FirebaseAnalytics& firebaseAnalytics();

} // namespace fb::platform
