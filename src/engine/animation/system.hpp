#pragma once

namespace fb::animation {

/// Moves every live animator on by this frame's time, in the order in which they woke.
void advance();

} // namespace fb::animation
