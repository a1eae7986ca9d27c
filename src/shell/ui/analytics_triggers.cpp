/*
 * Turns the enabling, starting and disabling of components into analytics events, so that a scene
 * reports a game merely by carrying the right component. Free-style events are sent on request
 * instead.
 */
#include "shell/ui/analytics_triggers.hpp"

#include "engine/core/clock.hpp"
#include "monetization/monetization.hpp"
#include "platform/game_analytics.hpp"

namespace fb {
namespace {

void sendForCurrentGame(const char* step) {
    // Sends nothing while AdsTimerAndCallBack has no instance; the callers' Adjust events go out
    // regardless.
    if (AdsTimerAndCallBack::Instance) sendGameEvent(nameOf(currentGameType()), step);
}

} // namespace

void events::onEnable() {
    if (!CanTimerEventWillBeSend) return;
    // Real time, so a pause of the game's clock still counts.
    startTime = clock::realNow();
    isTrackingTime = true;
}

void events::onDisable() {
    sendGameEvent(GameName, "End");
    FirebaseInitialize::LogEventGame(GameName + "_End");
    // Clearing the flag here means that a disable without a timed enable before it reports no
    // duration.
    if (CanTimerEventWillBeSend && std::exchange(isTrackingTime, false)) {
        const auto elapsed = static_cast<float>(clock::realNow() - startTime);
        MonetizationServices::Analytics::SendEvent(AnalyticsType::GameTimeSpent,
                                                   {GameName, fmt::format("{}", elapsed)});
    }
}

void EventOfGame::start() {
    AdjustTrackingManager->Level = 0;
    sendForCurrentGame("Start");
    AdjustTrackingManager->LevelStartEvent();
}

void EventOfGame::onDisable() {
    sendForCurrentGame("End");
    AdjustTrackingManager->LevelFinishedToyEvent();
}

void GameEvents::start() {
    // The component that starts last replaces an earlier one.
    Instance = this;
    if (!isPrgessionStart) return;
    platform::gameAnalytics().progressionEvent(platform::ProgressionStatus::Complete, "");
    FirebaseInitialize::LogEventGame("");
}

void GameEvents::SubmitEventsFreeStyle(std::string EvenName) {
    // Removes spaces only: "Big Win 2" is sent as "freestyle_BigWin2".
    std::erase(EvenName, ' ');
    const std::string name = "freestyle_" + EvenName;
    FirebaseInitialize::LogEventGame(name);
    platform::gameAnalytics().designEvent(name);
}

} // namespace fb
