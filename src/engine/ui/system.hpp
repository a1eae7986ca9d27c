#pragma once

/// The interface's share of a frame. Only the application calls these.
namespace fb::ui {

/// Gives the fingers that land on a layer to it, and ends the game's that a layer has come over since the last frame.
/// It runs right after the input has taken in the frame, before anything reads it.
void claimTouches();
/// Sends this frame's fingers and wheel to the elements under them.
void dispatchPointers();
/// Fits the canvases to the screen and their cameras, and brings the layouts up to date.
void layOut();

} // namespace fb::ui
