/*
 * Watches the connection and puts up or takes down one offline panel. Tick,
 * ShowIfNoInternetAvailable and the retry button all lead to TogglePanel, which alone creates and
 * removes the panel through the shared panelObject. The panel pauses the game when it starts and
 * resumes it when it is destroyed, so removing it is what lets play go on.
 */
#include "monetization/runtime/consent/internet_panel.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/template.hpp"
#include "monetization/runtime/analytics/analytics_manager.hpp"
#include "monetization/runtime/core/message.hpp"
#include "monetization/runtime/remote/remote_config_manager.hpp"
#include "platform/device.hpp"

namespace fb {
namespace {

using namespace monetization;

constexpr float checkInterval = 1;
constexpr float waitInterval = 2;

// The one panel on show, or null. TogglePanel relies on it to avoid a second panel, so a repeated
// call for the same state does nothing.
Ref<InternetPanelObject> panelObject;

void toastNoConnection() {
    platform::device().toast("No Internet Connection!", platform::ToastLength::Short);
}

} // namespace

bool InternetPanelManager::InternetAvailable() {
    return platform::device().isOnline();
}

void InternetPanelManager::ShowIfNoInternetAvailable() {
    if (!InternetAvailable()) TogglePanel(false);
}

Routine InternetPanelManager::WaitForInternetAsync() {
    while (!InternetAvailable()) co_await realSeconds(waitInterval);
}

void InternetPanelManager::Tick() {
    // Unscaled time is needed here: the panel may set the time scale to 0, and a scaled timer
    // would then stand still and never notice the connection's return.
    timer += clock::unscaledDelta();
    if (timer <= checkInterval) return;
    timer = 0;
    const bool available = InternetAvailable();
    // Only a change reaches TogglePanel. With status true and the device now offline, exchange
    // returns true, which differs from false, so the panel opens. A second later it returns false,
    // and nothing happens.
    if (std::exchange(status, available) != available) TogglePanel(available);
}

void InternetPanelManager::TogglePanel(bool internetAvailable) {
    if (internetAvailable) {
        if (panelObject) panelObject->object().destroy();
        panelObject = nullptr;
    } else if (!RemoteConfigManager::Configuration().ShowInternetPopup) {
        Message::LogWarning(Tag::SDK, "Failed to show internet panel because panel is disabled via remote config!");
    } else if (!panelObject) {
        Object& panel = instantiate(templates::require(configurations->internet.PanelPath));
        // The panel must outlive a scene change, so only TogglePanel takes it down.
        panel.makePersistent();
        panelObject = panel.require<InternetPanelObject>();
        panelObject->OnRetryButtonClickedEvent.subscribe(OnRetryButtonClicked);
    }
}

void InternetPanelManager::OnRetryButtonClicked() {
    // A retry while still offline leaves the panel up. After a successful one, the next Tick may
    // call TogglePanel(true) again, which finds no panel and does nothing.
    if (InternetAvailable()) TogglePanel(true);
}

void InternetPanelObject::ShowToast() {
    if (platform::device().language() == "English") {
        toastNoConnection();
    } else {
        OpenWifiSettings();
    }
}

void InternetPanelObject::OpenWifiSettings() {
    try {
        // A device that can't open the picker reports it by an exception, and the player gets the
        // toast instead.
        platform::device().openWifiPicker();
    } catch (const std::exception& error) {
        log::info("{}", error.what());
        toastNoConnection();
    }
}

void InternetPanelObject::start() {
    setGamePaused(true);
    AnalyticsManager::SendRuntimeEvent({"InternetPopup", "Show"});
}

void InternetPanelObject::onDestroy() {
    setGamePaused(false);
    AnalyticsManager::SendRuntimeEvent({"InternetPopup", "Hide"});
}

// Runs once with true and once with false in the panel's life. Both calls must see the same
// configuration, or something paused would not be resumed. Resuming sets the time scale to 1,
// whatever it was before.
void InternetPanelObject::setGamePaused(bool paused) const {
    if (configuration.PauseTimeScale) clock::setTimeScale(paused ? 0 : 1);
    if (configuration.MuteAudioListener) audio::setPaused(paused);
}

} // namespace fb
