#pragma once

// What the shell calls of the runtime itself, past the facade's pacing: the ads manager for the developer's test
// screen, the overlay's medium rectangle and the start-up window of the app-open advertisement; the privacy-policy,
// consent and internet panels; and the runtime configuration's links. Everything else above this floor goes through
// monetization.hpp.
#include "monetization/runtime/ads/ads_manager.hpp"
#include "monetization/runtime/consent/consent_preferences_button.hpp"
#include "monetization/runtime/consent/internet_panel.hpp"
#include "monetization/runtime/consent/privacy_policy_panel.hpp"
#include "monetization/runtime/core/configuration.hpp"
