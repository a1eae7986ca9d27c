/*
 * Takes the player through the consent platform: update the status, load a form if ads can't be
 * requested yet, show it, then read the answer. Each step starts the next from its callback, and
 * an end or an error goes to `complete`, which moves the result to the main thread. A timeout runs
 * alongside and doesn't stop the steps, so a late answer can still follow it. The choices are read
 * from the stored IAB values into `MonetizationPreferences`.
 */
#include "monetization/runtime/consent/admob_consent.hpp"

#include "monetization/runtime/core/delayed_actions.hpp"
#include "monetization/runtime/core/message.hpp"
#include "monetization/runtime/core/preferences.hpp"
#include "monetization/runtime/core/thread_dispatcher.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace fb::monetization {
namespace {

using platform::consentPlatform;
using Platform = platform::ConsentPlatform;

/// The IAB TCF purposes that personalised advertising needs, counted from 1.
constexpr std::array<std::size_t, 7> neededPurposes{1, 2, 3, 4, 7, 9, 10};

std::optional<Platform::DebugSettings> debugSettingsOf(const ConsentConfiguration& configuration) {
    if (configuration.Geography == DebugGeography::Disabled) return std::nullopt;
    const bool inEurope = configuration.Geography == DebugGeography::GDPR;
    return Platform::DebugSettings{.underAgeOfConsent = false,
                                   .geography = inEurope ? Platform::Geography::EEA : Platform::Geography::Other,
                                   .testDevices = configuration.DeviceIds};
}

void updateAdServingMode() {
    const std::string purposes = consentPlatform().storedText("IABTCF_PurposeConsents");
    const int gdprApplies = consentPlatform().storedInt("IABTCF_gdprApplies");
    Message::Log(Tag::UMP, fmt::format("Zentil_PurposeConsents = {0}, gdprApplies = {1}", purposes, gdprApplies));
    const auto isAgreed = [&](std::size_t purpose) {
        // Character n - 1 stands for purpose n, and a purpose beyond the end counts as refused.
        // "1111001011" satisfies the list, since just 5, 6 and 8 are 0, while the same text
        // without its last character fails on purpose 10.
        return purpose <= purposes.size() && purposes[purpose - 1] == '1';
    };
    MonetizationPreferences::ConsentEuropeanArea.Set(gdprApplies == 1);
    MonetizationPreferences::PersonalizedAds.Set(std::ranges::all_of(neededPurposes, isAgreed));
}

} // namespace

std::string_view nameOf(UMPStatus status) {
    // The order must match `UMPStatus`, whose value is the index; `at` throws for a value outside
    // the list.
    constexpr std::array names{"HasConsent", "Timeout",   "UpdateError", "CanRequestAds",
                               "LoadError",  "ShowError", "ShowSuccess"};
    return names.at(static_cast<std::size_t>(status));
}

void NewAdmobConsent::Initialize(const ConsentConfiguration& configuration,
                                 std::function<void(const UMPResult&)> onComplete) {
    m_OnComplete = std::move(onComplete);
    if (MonetizationPreferences::HasUserConsent_UMP.Get()) {
        // This result arrives before `Initialize` returns, and the update below still runs, so
        // another can follow. No timeout is scheduled, as the caller isn't kept waiting.
        m_OnComplete({UMPStatus::HasConsent, "OK"});
    } else {
        DelayedActionManager::Add([this] { onTimeout(); }, static_cast<float>(configuration.UMPLoadingTimeout),
                                  "UMP Timeout");
    }
    consentPlatform().update(debugSettingsOf(configuration), [this](const Error& error) { onUpdated(error); });
}

bool NewAdmobConsent::PrivacyOptionsRequired() const {
    return consentPlatform().privacyOptionsRequired();
}

void NewAdmobConsent::ShowPrivacyOptionsForm(std::function<void(const Error&)> onComplete) {
    consentPlatform().showPrivacyOptions(onMainThread([onComplete = std::move(onComplete)](const Error& error) {
        // The preferences are refreshed before the callback, so that it sees the new choices.
        // Services registered with `ConsentManager` aren't told from here and need
        // `UpdateAllServices`.
        if (!error) updateAdServingMode();
        onComplete(error);
    }));
}

void NewAdmobConsent::onUpdated(const Error& error) {
    Message::Log(Tag::UMP, "Zentil_Updating consent form");
    if (error) {
        complete(UMPStatus::UpdateError, *error);
    } else if (consentPlatform().canRequestAds()) {
        complete(UMPStatus::CanRequestAds);
    } else {
        Message::Log(Tag::UMP, "Zentil_Loading consent form");
        consentPlatform().loadForm([this](const Error& loadError) { onFormLoaded(loadError); });
    }
}

void NewAdmobConsent::onFormLoaded(const Error& error) {
    if (error) {
        complete(UMPStatus::LoadError, *error);
    } else if (!m_ConsentLoaded.exchange(true)) {
        // The exchange lets the first loaded form through and ignores a repeat. Setting the flag
        // before the form is shown also keeps `onTimeout` from reporting while the player reads
        // it.
        consentPlatform().showForm([this](const Error& showError) { onFormDismissed(showError); });
    }
}

void NewAdmobConsent::onFormDismissed(const Error& error) {
    if (error) {
        complete(UMPStatus::ShowError, *error);
    } else {
        // Queued ahead of the result, so that its receiver finds the new choices in the
        // preferences.
        ThreadDispatcher::Enqueue(updateAdServingMode);
        complete(UMPStatus::ShowSuccess);
    }
}

void NewAdmobConsent::onTimeout() {
    if (m_ConsentLoaded) {
        Message::LogWarning(Tag::UMP,
                            "Zentil_Skipping consent timeout because form is already loaded, showed or accepted");
    } else {
        complete(UMPStatus::Timeout);
    }
}

void NewAdmobConsent::complete(UMPStatus status, std::string message) {
    // The result is captured by value, since the lambda may run after this call has returned.
    ThreadDispatcher::Enqueue([this, result = UMPResult{status, std::move(message)}] {
        MonetizationPreferences::HasUserConsent_UMP.Set(true);
        m_OnComplete(result);
    });
}

} // namespace fb::monetization
