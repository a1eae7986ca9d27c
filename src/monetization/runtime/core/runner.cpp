/*
 * Drives the runtime from the engine's frame loop. At start it collects the services to tick,
 * hooks into application state changes and schedules one check that may add the internet panel to
 * the same list. Each update then ticks the list in order, which is also how work queued from
 * other threads reaches the main thread. On destruction the managers are disposed of and the
 * application state handler is removed.
 */
#include "monetization/runtime/core/runner.hpp"

#include "engine/core/lifecycle.hpp"
#include "engine/core/object.hpp"
#include "monetization/runtime/ads/ads_manager.hpp"
#include "monetization/runtime/analytics/analytics_manager.hpp"
#include "monetization/runtime/consent/consent_manager.hpp"
#include "monetization/runtime/core/delayed_actions.hpp"
#include "monetization/runtime/core/message.hpp"
#include "monetization/runtime/core/thread_dispatcher.hpp"
#include "monetization/runtime/remote/remote_config_manager.hpp"
#include "platform/admob.hpp"

namespace fb::monetization {
namespace {

constexpr float internetCheckDelay = 2;

/// Called on any thread.
void OnAppStateChanged(platform::Admob::AppState state) {
    // Both states are logged, but the advertisement call is queued rather than made here, since
    // this may be a foreign thread.
    const bool isForeground = state == platform::Admob::AppState::Foreground;
    Message::Log(Tag::Admob, fmt::format("Zentil_AppStateChanged: {0}", isForeground ? "Foreground" : "Background"));
    if (isForeground) ThreadDispatcher::Enqueue(AdsManager::ShowAppOpen);
}

// The dispatcher comes first, so in each frame the queued actions run before the delayed ones are
// ticked.
void AddTickables(std::vector<ITickable*>& tickables) {
    tickables.push_back(&ThreadDispatcher::GetTickable());
    tickables.push_back(&DelayedActionManager::GetTickable());
}

// The returned handler keeps a view of `what`, not a copy, so the text must outlive the
// subscription, as a string literal does.
auto cycleLogger(std::string_view what) {
    return [what](bool value) {
        Message::Log(Tag::AppCycle, fmt::format("Zentil_{} changed: {}", what, trueOrFalse(value)));
    };
}

} // namespace

void MonetizationRunner::start() {
    AddTickables(tickables);
    object().makePersistent();
    platform::admob().setAppStateHandler(OnAppStateChanged);
    DelayedActionManager::Add(callback(*this, &MonetizationRunner::CheckInternetPanelAvailability), internetCheckDelay,
                              "Create Internet Panel");
    lifecycle::pauseChanged->subscribe(*this, cycleLogger("Pause"));
    lifecycle::focusChanged->subscribe(*this, cycleLogger("Focus"));
}

void MonetizationRunner::update() {
    // By index, because a tick may append to the list.
    // NOLINTNEXTLINE(modernize-loop-convert): a range-for would read the moved list.
    for (std::size_t index = 0; index < tickables.size(); ++index) tickables[index]->Tick();
}

void MonetizationRunner::onDestroy() {
    AdsManager::Dispose();
    ConsentManager::Dispose();
    AnalyticsManager::Dispose();
    RemoteConfigManager::Dispose();
    platform::admob().setAppStateHandler({});
}

// Runs once, after the delay, and reads the remote configuration as it stands then; a fetch that
// ends later does not change the choice.
void MonetizationRunner::CheckInternetPanelAvailability() {
    if (configurations->internet.Visibility == PanelVisibility::UpdateLoop &&
        RemoteConfigManager::Configuration().ShowInternetPopup) {
        // The list holds a plain pointer to a member of this runner, so both go together. If this
        // happens during the tick at index 1, the loop in update reaches index 2 in the same
        // frame.
        tickables.push_back(&internetCheck);
    }
}

} // namespace fb::monetization
