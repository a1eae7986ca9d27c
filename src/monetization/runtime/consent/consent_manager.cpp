/*
 * Holds the consent flow and the list of analytics services that follow its outcome. The flow
 * writes the player's choices to `MonetizationPreferences`, and this code reads them back into a
 * `ConsentInfo` whenever a service is added or an update is requested. New choices therefore reach
 * registered services when `UpdateAllServices` is called, not by themselves.
 */
#include "monetization/runtime/consent/consent_manager.hpp"

#include "monetization/runtime/consent/internet_panel.hpp"
#include "monetization/runtime/core/message.hpp"
#include "monetization/runtime/core/preferences.hpp"
#include "platform/analytics.hpp"
#include "platform/firebase.hpp"

#include <fmt/format.h>

namespace fb::monetization {
namespace {

PerRun<NewAdmobConsent> flow;
PerRun<std::vector<std::unique_ptr<IConsentSettingsService>>> ConsentServices;

ConsentInfo CreateConsentInfo() {
    return {MonetizationPreferences::ConsentEuropeanArea.Get(), MonetizationPreferences::PersonalizedAds.Get()};
}

} // namespace

void AdjustConsentSettings::ApplySettings(ConsentInfo consentInfo) {
    // A player in Europe who declined gives "1" for "eea" and "0" for both advertising entries.
    const char* personalized = consentInfo.IsPersonalized ? "1" : "0";
    platform::adjust().trackDataSharing("google_dma", {{"eea", consentInfo.IsEuropeArea ? "1" : "0"},
                                                       {"ad_personalization", personalized},
                                                       {"ad_user_data", personalized}});
    Message::Log(Tag::Adjust, " Zentil_Consent Updated! Adjust");
}

void FirebaseConsentSettings::ApplySettings(ConsentInfo consentInfo) {
    const bool granted = consentInfo.IsPersonalized;
    Message::Log(Tag::Firebase, fmt::format("Zentil_Consent Firebase Status: {0}", granted ? "Granted" : "Denied"));
    platform::firebaseAnalytics().setConsent(
        {.analyticsStorage = true, .adStorage = true, .adUserData = granted, .adPersonalization = granted});
}

namespace ConsentManager {

NewAdmobConsent& UMP() {
    return *flow;
}

Routine InitializeAsync(std::function<void(const UMPResult&)> onComplete) {
    // `onComplete` is taken by value because this wait can outlast the caller's arguments.
    co_await InternetPanelManager::WaitForInternetAsync();
    UMP().Initialize(configurations->consent, std::move(onComplete));
}

void AddAndUpdateConsentService(std::unique_ptr<IConsentSettingsService> service) {
    // Has to come before the move, which leaves `service` null.
    service->ApplySettings(CreateConsentInfo());
    ConsentServices->push_back(std::move(service));
}

void UpdateAllServices() {
    Message::Log(Tag::UMP, "Zentil_Updating all consent services");
    // Read once, so that the services get the same values.
    const ConsentInfo consentInfo = CreateConsentInfo();
    for (const auto& service : *ConsentServices) service->ApplySettings(consentInfo);
}

void Dispose() {
    // The flow isn't reset here, as platform callbacks may still hold its address.
    ConsentServices->clear();
}

} // namespace ConsentManager
} // namespace fb::monetization
