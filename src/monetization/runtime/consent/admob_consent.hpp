#pragma once

#include "monetization/runtime/core/configuration.hpp"
#include "platform/consent.hpp"

#include <atomic>

namespace fb::monetization {

enum class UMPStatus { HasConsent, Timeout, UpdateError, CanRequestAds, LoadError, ShowError, ShowSuccess };
std::string_view nameOf(UMPStatus status);

struct UMPResult {
    UMPStatus Status;
    std::string Message;
};

/// Walks the consent platform through its steps, and turns their outcomes into results on the main thread. It lives
/// for the whole run, since the platform calls it back from other threads.
class NewAdmobConsent {
public:
    using Error = platform::ConsentPlatform::Error;

    void Initialize(const ConsentConfiguration& configuration, std::function<void(const UMPResult&)> onComplete);
    bool PrivacyOptionsRequired() const;
    void ShowPrivacyOptionsForm(std::function<void(const Error&)> onComplete);

private:
    void onUpdated(const Error& error);
    void onFormLoaded(const Error& error);
    void onFormDismissed(const Error& error);
    void onTimeout();
    void complete(UMPStatus status, std::string message = "OK");

    std::function<void(const UMPResult&)> m_OnComplete;
    std::atomic<bool> m_ConsentLoaded = false;
};

} // namespace fb::monetization
