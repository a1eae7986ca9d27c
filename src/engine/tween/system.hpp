#pragma once

namespace fb::tween {

/// Moves every tween on by this frame's time, in the order in which they were made.
void advance();

} // namespace fb::tween
