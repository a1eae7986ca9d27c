#pragma once

#include "engine/core/math.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace fb::zorb {

/// A line through points. A closed one ends on its first point.
using Path = std::vector<Vec2>;

/// Reads one line in SVG's absolute M, L, Q, C and Z, or an ellipse as "O x y radiusX radiusY". Nothing if it is
/// malformed.
std::optional<Path> parsePath(std::string_view text);

float lengthOf(const Path& path);
Rect boundsOf(const Path& path);
/// At least two points at even distances along a path, its ends included.
Path spread(const Path& path, int count);

} // namespace fb::zorb
