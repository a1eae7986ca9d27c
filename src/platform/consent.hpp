#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fb::platform {

/// The advertising consent platform. It answers on any thread, and may be called back from there.
class ConsentPlatform {
public:
    using Error = std::optional<std::string>;
    using Done = std::function<void(const Error&)>;
    enum class Geography { EEA, Other };
    struct DebugSettings {
        bool underAgeOfConsent;
        Geography geography;
        std::vector<std::string> testDevices;
    };

    virtual ~ConsentPlatform() = default;

    virtual void update(const std::optional<DebugSettings>& debug, Done done) = 0;
    virtual bool canRequestAds() const = 0;
    virtual void loadForm(Done done) = 0;
    virtual void showForm(Done dismissed) = 0;
    virtual bool privacyOptionsRequired() const = 0;
    virtual void showPrivacyOptions(Done dismissed) = 0;

    // The IAB TCF values that the forms leave behind; empty or 0 when absent.
    virtual std::string storedText(std::string_view key) const = 0;
    virtual int storedInt(std::string_view key) const = 0;
};

ConsentPlatform& consentPlatform();

} // namespace fb::platform
