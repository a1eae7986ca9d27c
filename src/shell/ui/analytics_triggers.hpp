#pragma once

#include "engine/core/object.hpp"

namespace fb {

/// Reports a game's end under a name of the scene's choosing, each time its object is disabled.
class events : public Component {
public:
    explicit events(std::string gameName = {}, bool timed = false)
        : GameName(std::move(gameName)), CanTimerEventWillBeSend(timed) {}

    std::string GameName;
    /// Also reports the real time for which the object was enabled.
    bool CanTimerEventWillBeSend;

private:
    void onEnable() override;
    void onDisable() override;

    double startTime = 0;
    bool isTrackingTime = false;
};

/// Reports the start and the end of the current `GameType`, for a scene that does not do so itself.
class EventOfGame : public Component {
    void start() override;
    void onDisable() override;
};

/// Free-style events, for binding to buttons and animations.
class GameEvents : public Component {
public:
    static inline Ref<GameEvents> Instance;

    /// Both send "freestyle_" and the name without its blanks.
    void SubmitEventsFreeStyle(std::string EvenName);
    void SubmitEventsFingerFreeStlye(std::string EvenName) { SubmitEventsFreeStyle(std::move(EvenName)); }

    /// Sends a nameless progression event at the start.
    bool isPrgessionStart = false;

private:
    void start() override;
};

} // namespace fb
