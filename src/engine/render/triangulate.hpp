#pragma once

#include "engine/core/math.hpp"

#include <span>
#include <vector>

namespace fb::render {

/// Indices of triangles that fill an outline of either winding, convex or not. A degenerate outline gives what it can.
std::vector<int> triangulate(std::span<const Vec2> outline);

} // namespace fb::render
