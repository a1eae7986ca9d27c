#pragma once

#include "engine/input/input.hpp"

#include <span>

/// Who owns a touch. A touch that begins on a layer above the game (a shell's panel, a form, an advertisement) is the
/// layer's from its press to its lift, and `touches()`, `pointer()` and the colliders leave it out. The interface
/// deals with every touch but those that a layer has cut off from the game, and a few readers see every one.
namespace fb::input {

/// Every finger as the host fed it, claimed or not.
std::span<const Touch> allTouches();
/// The first finger to land of all, or null.
const Touch* anyPointer();
/// The fingers for the interface: the layers' and the game's, and a cut-off one only in the frame that ends it.
std::span<const Touch> interfaceTouches();

/// Gives a finger that lands in this frame to a layer, up to its lift. A finger that landed earlier is left alone.
void claim(int finger);
/// Ends a finger of the game's for the game and for the interface: both see it cancelled in this frame, and then no
/// more until it lifts and lands anew. Called before anything reads the frame's input.
void cut(int finger);
/// Whether a layer holds the finger.
bool claimed(int finger);

} // namespace fb::input
