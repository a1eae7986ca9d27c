#pragma once

#include "engine/core/math.hpp"
#include "engine/input/handlers.hpp"
#include "engine/input/touch_events.hpp"

#include <optional>
#include <span>
#include <string>

/// The player's input as it stands in this frame. Points are pixels of the design screen, with y up.
namespace fb::input {

enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int finger = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};
    /// The movement since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};

    bool lifted() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

/// The pointer is the mouse, or the first finger to land. It is held from the frame of its press up to, but not in,
/// the frame of its release.
bool pressed();
bool held();
bool released();
/// Where the pointer is, or where it last was.
Vec2 position();
Vec2 delta();
Vec2 pressPosition();
/// The pointer as the main camera sees it: on the plane z = 0, and as a ray.
Vec2 worldPosition();
Ray ray();

/// The fingers in the order in which they landed, including those that lifted in this frame.
std::span<const Touch> touches();
/// The finger that is the pointer, or null.
const Touch* pointer();
/// While this is off, a finger that lands beside another is ignored. It outlasts the scene.
void setMultiTouch(bool on);

/// Whether the back key was pressed in this frame.
bool back();
/// The pull on the device in g: x is positive when its right edge is down, y when its top edge is.
Vec2 tilt();

struct WheelTurn {
    Vec2 position{0};
    float notches = 0;
};
std::optional<WheelTurn> wheel();

/// Asks the host for a keyboard, or lets it go.
void setTextEntry(bool on);
/// This frame's text, as UTF-8 in which '\b' erases a letter and '\n' ends the entry.
const std::string& typed();

/// Shows or hides the system's own pointer, on a device that has one. It outlasts the scene.
void setCursorVisible(bool on);

} // namespace fb::input
