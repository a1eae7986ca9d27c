#pragma once

/// The interface's share of a frame. Only the application calls these.
namespace fb::ui {

/// Sends this frame's fingers and wheel to the elements under them.
void dispatchPointers();
/// Fits the canvases to the screen and their cameras, and brings the layouts up to date.
void layOut();

} // namespace fb::ui
