#pragma once

#include "engine/core/math.hpp"

#include <vector>

namespace fb::physics2d {

using Outline = std::vector<Vec2>;

/// Cuts closed outlines of either winding into counter-clockwise convex parts of at most `maxCorners` corners.
/// An outline inside another is a hole. Repeated points, spikes and outlines without area are dropped.
std::vector<Outline> convexParts(const std::vector<Outline>& outlines, std::size_t maxCorners);

} // namespace fb::physics2d
