#pragma once

#include "engine/core/object.hpp"

// The interface's own side of `screen_change.hpp`.
namespace fb::ui {

/// Notes, once a frame, what has changed since the last.
void watchScreen();
/// Whether a finger that lands at a point on `target` (the topmost element there, or null) may press it.
bool takesPress(const Object* target, Vec2 screenPoint);
/// Whether a click on `target` may act now; if so, it is noted, and what is on the screen is remembered for the presses
/// after it.
bool takeClick(const Object* target);

} // namespace fb::ui
