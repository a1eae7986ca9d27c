#pragma once

#include "engine/core/event.hpp"
#include "engine/core/per_run.hpp"

namespace fb {
class Object;
}

/// The application as its components see it.
namespace fb::lifecycle {

/// Raised with true on going to the background or under a full-screen advertisement, and with false on returning.
inline PerRun<Event<bool>> pauseChanged;
/// Raised for the background alone, before `pauseChanged`.
inline PerRun<Event<bool>> backgroundChanged;
inline PerRun<Event<bool>> focusChanged;
/// Raised at the start of every frame, even while the game is suspended: the heartbeat of what lies outside the game.
inline PerRun<Event<>> hostFrame;
/// Raised once, before the objects are disabled and destroyed.
inline PerRun<Event<>> quitting;

/// Suspends the game from the next frame on, until `cover` is destroyed or deactivated. Meanwhile there is no game
/// time and no sound, and no component, routine or tween steps. The screen is still drawn and interface elements
/// still take touches, so the cover must fill the screen, and keep its own time by `hostFrame` and real time.
void suspendUnder(Object& cover);
/// What the game is suspended under, or null.
Object* cover();

/// Ends the application after this frame.
void requestQuit();
bool quitRequested();

} // namespace fb::lifecycle
