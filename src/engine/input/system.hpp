#pragma once

/// Input's share of a frame. Only the application calls these.
namespace fb::input {

/// Takes in what the host has fed, which then stands for the whole frame.
void beginFrame();
/// Tells the colliders under the pointer.
void touchColliders();

} // namespace fb::input
