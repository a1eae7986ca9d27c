/*
 * Shows the privacy options button only where the UMP service requires one, and opens the form on
 * a press. OpenSettings raises isLoading and onFormClosed lowers it, so the two form a pair around
 * each form.
 */
#include "monetization/runtime/consent/consent_preferences_button.hpp"

#include "monetization/runtime/consent/consent_manager.hpp"
#include "monetization/runtime/core/message.hpp"
#include "platform/device.hpp"

namespace fb {

using namespace monetization;

void ConsentPreferencesButton::start() {
    buttonParent->setActive(ConsentManager::UMP().PrivacyOptionsRequired());
}

void ConsentPreferencesButton::OpenSettings() {
    // A press while a form is loading or open ends here, because exchange returns the old true.
    // The first press gets false and goes on.
    if (std::exchange(isLoading, true)) return;
    platform::device().toast("Loading Consent!", platform::ToastLength::Short);
    ConsentManager::UMP().ShowPrivacyOptionsForm(callback(*this, &ConsentPreferencesButton::onFormClosed));
}

void ConsentPreferencesButton::onFormClosed(const std::optional<std::string>& error) {
    isLoading = false;
    if (error) Message::LogError(Tag::UMP, "Zentil_Failed to show privacy options with error : " + *error);
}

} // namespace fb
