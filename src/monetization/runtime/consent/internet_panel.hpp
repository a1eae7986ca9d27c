#pragma once

#include "engine/core/component.hpp"
#include "monetization/runtime/core/configuration.hpp"
#include "monetization/runtime/core/tickable.hpp"

namespace fb {

/// Looks at the connection once a second, and covers the game with a panel when it is lost.
class InternetPanelManager : public monetization::ITickable {
public:
    static bool InternetAvailable();
    static void ShowIfNoInternetAvailable();
    /// Ends once the device is online. It shows nothing meanwhile.
    static Routine WaitForInternetAsync();

    void Tick() override;

private:
    static void TogglePanel(bool internetAvailable);
    static void OnRetryButtonClicked();

    float timer = 2; ///< Starts beyond the interval, so that the first tick looks at once.
    bool status = true;
};

/// The offline panel, which stops game time and sound for as long as it exists.
class InternetPanelObject : public Component {
public:
    monetization::InternetPanelConfiguration configuration;
    Event<> OnRetryButtonClickedEvent;

    void PanelRetryButton() { OnRetryButtonClickedEvent(); }
    /// The message exists in English only, so other players get the Wi-Fi picker.
    static void ShowToast();
    static void OpenWifiSettings();

private:
    void start() override;
    void onDestroy() override;
    void setGamePaused(bool paused) const;
};

} // namespace fb
