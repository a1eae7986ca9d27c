/*
 * Brings the runtime up in stages and opens the privacy pages on request. Activate counts the
 * session and creates analytics; Initialize adds the runner, then starts remote configuration and
 * the policy step side by side. Accepting the policy starts a routine on the runner that leads to
 * the consent flow, whose results arrive in OnComplete. The first of them initialises analytics
 * and advertising, and SDKsFlag keeps later ones from doing it again.
 */
#include "monetization/runtime/core/start_up.hpp"

#include "engine/core/template.hpp"
#include "monetization/app/firebase_initialize.hpp"
#include "monetization/runtime/ads/ads_manager.hpp"
#include "monetization/runtime/analytics/analytics_manager.hpp"
#include "monetization/runtime/analytics/networks.hpp"
#include "monetization/runtime/consent/consent_manager.hpp"
#include "monetization/runtime/consent/privacy_policy_panel.hpp"
#include "monetization/runtime/core/json_record.hpp"
#include "monetization/runtime/core/message.hpp"
#include "monetization/runtime/core/preferences.hpp"
#include "monetization/runtime/core/runner.hpp"
#include "monetization/runtime/remote/remote_config_manager.hpp"
#include "platform/device.hpp"

namespace fb::monetization::MonetizationInitializeOnLoad {
namespace {

using RemoteConfigManager::runtimeSettingsKey;

constexpr float pauseAfterAcceptance = 1;

/// Analytics and advertising have been initialised.
PerRun<bool> SDKsFlag;

// Reports the fetched runtime settings as an analytics event, in compact form. A failed fetch or
// an empty text sends nothing, and a text that JsonRecord rejects is logged instead of sent.
void onFetchEnded(bool success, const std::string&) {
    if (!success) return;
    FirebaseInitialize::Instance->GetRemoteData();
    const std::string text = RemoteConfigManager::GetRemoteValue<std::string>(runtimeSettingsKey).Value;
    if (text.empty()) return;
    try {
        const NestedMap values{JsonRecord::parse(text, runtimeSettingsKey).compactText()};
        AnalyticsManager::SendRuntimeEvent({"RemoteSettings", values});
    } catch (const std::invalid_argument& error) {
        Message::LogException(Tag::Firebase, error);
    }
}

// The order matters: the runtime's own settings are registered as a default before
// RemoteConfigManager::Initialize passes the defaults to the service, and onFetchEnded is
// subscribed before that call can start a fetch, so it cannot miss the result.
void InitializeRemoteConfig() {
    RemoteConfigManager::AddOrUpdateValue(runtimeSettingsKey, configurations->remote.toJson());
    FirebaseInitialize::Instance->SetDefValue();
    RemoteConfigManager::OnFetchCompleteWithSuccess().subscribe(onFetchEnded);
    FirebaseAnalyticsNetwork::CheckAndFixDependenciesAsync(RemoteConfigManager::Initialize);
}

void OnComplete(const UMPResult& result) {
    Message::Log(Tag::UMP, fmt::format("Zentil_{0}: {1}", nameOf(result.Status), result.Message));
    // Any status gets past this point, so a refused or failed consent still starts the services.
    // If the first result is not ShowSuccess, they are initialised without an update; a
    // ShowSuccess that follows skips this block and just updates them.
    if (!*SDKsFlag) {
        AnalyticsManager::Initialize();
        AdsManager::Initialize();
        *SDKsFlag = true;
    }
    // Comes after the block above, so that the services have been initialised by the time they are
    // updated.
    if (result.Status == UMPStatus::ShowSuccess) ConsentManager::UpdateAllServices();
}

Routine OnAccepted() {
    Message::Log(Tag::SDK, "Zentil_On Privacy Policy panel accepted.");
    co_await realSeconds(pauseAfterAcceptance);
    co_await ConsentManager::InitializeAsync(OnComplete);
}

// The panel is created just while the stored flag is false, but the subscription is made in both
// cases. The routine runs on the runner, which is also the subscription's target.
void LoadPrivacyPolicyPanel(MonetizationRunner& runner) {
    if (!MonetizationPreferences::PrivacyPolicy.Get())
        instantiate(templates::require(configurations->privacy.PanelPath));
    PrivacyPolicyPanel::OnPolicyAcceptedEvent::subscribe(runner, [&runner] { runner.run(OnAccepted()); });
}

// Opening an address can take the player out of the game, and the return to the foreground queues
// AdsManager::ShowAppOpen, so the app-open time is extended before leaving.
void visit(const std::string& address) {
    AdsManager::ExtendAppOpenTime();
    platform::device().openAddress(address);
}

} // namespace

void Activate() {
    // Adds to the stored count and logs the new total.
    const int session = settings::addInt(MonetizationPreferences::SessionCount.Key);
    Message::Log(Tag::SDK, fmt::format("Zentil_Session Count : {}", session));
    AnalyticsManager::Create();
}

void OnGameInitialized() {
    if (configurations->sdk.AutoInitialize) Initialize();
}

// Clears SDKsFlag first, so the next consent result initialises the services. The runner has to
// exist before the policy step, which subscribes with it and runs its routine on it.
void Initialize() {
    *SDKsFlag = false;
    Message::Log(Tag::SDK, fmt::format("Zentil_Initializing BXMonetization v{}", runtimeVersion));
    auto& runner = scenes::root().addChild("MonetizationObject").add<MonetizationRunner>();
    platform::device().keepScreenAwake();
    InitializeRemoteConfig();
    LoadPrivacyPolicyPanel(runner);
}

void VisitPrivacyPolicy() {
    visit(configurations->privacy.PrivacyPolicyLink);
}

void VisitPrivacyPolicyTerm() {
    visit(configurations->privacy.PrivacyPolicyTerm);
}

} // namespace fb::monetization::MonetizationInitializeOnLoad
