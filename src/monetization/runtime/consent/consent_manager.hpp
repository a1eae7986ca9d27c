#pragma once

#include "engine/core/routine.hpp"
#include "monetization/runtime/consent/admob_consent.hpp"

#include <memory>

namespace fb::monetization {

struct ConsentInfo {
    bool IsEuropeArea;
    bool IsPersonalized;
};

/// A service that must be told what the player agreed to.
class IConsentSettingsService {
public:
    virtual ~IConsentSettingsService() = default;
    virtual void ApplySettings(ConsentInfo consentInfo) = 0;
};

class AdjustConsentSettings : public IConsentSettingsService {
public:
    void ApplySettings(ConsentInfo consentInfo) override;
};

class FirebaseConsentSettings : public IConsentSettingsService {
public:
    void ApplySettings(ConsentInfo consentInfo) override;
};

/// Asks for advertising consent, and keeps the analytics services in step with the answer.
namespace ConsentManager {

NewAdmobConsent& UMP();

/// Waits for a connection and starts the flow, whose results come later, possibly more than one.
Routine InitializeAsync(std::function<void(const UMPResult&)> onComplete);
/// Applies the current consent to the service at once, and again at each `UpdateAllServices`.
void AddAndUpdateConsentService(std::unique_ptr<IConsentSettingsService> service);
void UpdateAllServices();
void Dispose();

} // namespace ConsentManager
} // namespace fb::monetization
