#pragma once

#include "engine/core/component.hpp"
#include "monetization/runtime/consent/internet_panel.hpp"

#include <vector>

namespace fb::monetization {

/// The runtime's presence in the frame. It ticks the services, turns each return to the foreground into a request
/// for an app-open advertisement, and takes the runtime down when the application ends.
class MonetizationRunner : public Component {
    void start() override;
    void update() override;
    void onDestroy() override;

    void CheckInternetPanelAvailability();

    std::vector<ITickable*> tickables;
    InternetPanelManager internetCheck;
};

} // namespace fb::monetization
