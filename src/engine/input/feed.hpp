#pragma once

#include "engine/core/math.hpp"

#include <string_view>

/// What a host tells the game about the player. Points are pixels of the design screen, with y up.
///
/// Events wait in order for the next frame. A finger does one thing a frame (it lands, moves or lifts), so a tap that
/// is shorter than a frame is seen over two.
namespace fb::input::feed {

void fingerDown(int finger, Vec2 point);
/// Ignored for a finger that is not down, so nothing ever hovers.
void fingerMove(int finger, Vec2 point);
void fingerUp(int finger);
/// Lifts every finger without a click, as when the application goes to the background.
void cancelFingers();

/// Notches are positive when the wheel rolls away from the player.
void wheel(Vec2 point, float notches);
void backKey();
/// The pull on the device in g, which holds until the next call.
void tilt(Vec2 acceleration);
/// UTF-8, in which '\b' erases a letter and '\n' ends the entry.
void text(std::string_view typed);

/// Whether the game is waiting for text, so that a keyboard should be up.
bool wantsText();
/// Whether the system's pointer should be shown.
bool wantsCursor();
/// Whether every event has reached the game.
bool drained();

} // namespace fb::input::feed
