#pragma once

#include "engine/core/event.hpp"
#include "engine/core/per_run.hpp"

/// The application as its components see it.
namespace fb::lifecycle {

/// Raised with true on going to the background or under a full-screen advertisement, and with false on returning.
inline PerRun<Event<bool>> pauseChanged;
inline PerRun<Event<bool>> focusChanged;
/// Raised once, before the objects are disabled and destroyed.
inline PerRun<Event<>> quitting;

/// Ends the application after this frame.
void requestQuit();
bool quitRequested();

} // namespace fb::lifecycle
