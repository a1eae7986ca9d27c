/*
 * Wires up one run: builds the shared Backstage, fills the services and installs them, then ties
 * the courier to the game's lifecycle. Frames drive the answers, and quitting ends them.
 */
#include "platform/local/local.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/lifecycle.hpp"
#include "platform/local/backstage.hpp"

namespace fb::platform::local {

void install(const Options& options) {
    const auto backstage = std::make_shared<Backstage>(options);
    Services services;
    addDeviceAndStore(services, backstage);
    addAnalytics(services, backstage);
    addRemoteConfig(services, backstage);
    addConsent(services, backstage);
    addMaxAndMetica(services, backstage);
    addAdmob(services, backstage);
    platform::install(std::move(services));

    // Without this subscription no posted task would ever run. The captured pointer keeps the
    // Backstage alive after install returns.
    lifecycle::hostFrame->subscribe([backstage] { backstage->courier.advance(clock::realNow()); });
    lifecycle::backgroundChanged->subscribe([backstage](bool inBackground) {
        using enum Admob::AppState;
        backstage->raise(backstage->appStateHandler, inBackground ? Background : Foreground);
    });
    lifecycle::quitting->subscribe([backstage] {
        backstage->courier.stop();
        backstage->isQuitting = true;
    });
}

} // namespace fb::platform::local
