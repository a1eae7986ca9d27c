/*
 * Reports the application as active, at once if the Facebook service is ready and otherwise from
 * the callback once it is.
 */
#include "monetization/runtime/core/facebook_init.hpp"

#include "engine/core/clock.hpp"
#include "platform/analytics.hpp"

namespace fb {
namespace {

void onInitialized() {
    log::info("FB SDK Initialized");
    platform::facebook().activateApp();
}

// Stops game time while the service hides the game, and sets it to 1 when the game is shown again.
void onHide(bool isGameShown) {
    clock::setTimeScale(isGameShown ? 1 : 0);
}

} // namespace

void FacebookInit::awake() {
    if (platform::facebook().isInitialized()) {
        platform::facebook().activateApp();
    } else {
        platform::facebook().initialize(onInitialized, onHide);
    }
}

} // namespace fb
