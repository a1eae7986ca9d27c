#pragma once

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/per_run.hpp"

namespace fb::vir_evuv {

/// What the controller and the tracer announce to the interface, the effects and the sound.
struct EventHub {
    Event<> OnGameStartEvent;
    /// After a retry, and after moving on from a win.
    Event<> OnGameRestartEvent;
    Event<> OnLevelFailedEvent;
    /// When the board has been cleared of a failed stroke.
    Event<> OnWrongAttempt;
    Event<int> OnLifeDecreased;
    /// Where the stroke ended, and which punch word to show there.
    Event<Vec3, int> OnLineDrawingSuccessfullyCompleted;
    Event<> OnLevelCompleteEvent;
    Event<> OnHintShown;
    Event<> OnHintHide;
    Event<bool> OnSoundAudioToggle;
    Event<bool> OnMusicAudioToggle;

    void unsubscribe(const Tracked& listener) {
        const auto leave = [&listener](auto&... events) { (events.unsubscribe(listener), ...); };
        leave(OnGameStartEvent, OnGameRestartEvent, OnLevelFailedEvent, OnWrongAttempt, OnLifeDecreased,
              OnLineDrawingSuccessfullyCompleted, OnLevelCompleteEvent, OnHintShown, OnHintHide, OnSoundAudioToggle,
              OnMusicAudioToggle);
    }
};

inline PerRun<EventHub> Delegates;

} // namespace fb::vir_evuv
