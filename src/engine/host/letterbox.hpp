#pragma once

#include "engine/core/math.hpp"

namespace fb {

/// Where the design screen lies in a window of this size: as large as fits, in the middle, on whole pixels.
Rect letterbox(Vec2 windowSize);

/// The screen point under a point of the window, whose origin is its top left corner.
Vec2 windowToScreen(Vec2 point, Vec2 windowSize);

} // namespace fb
