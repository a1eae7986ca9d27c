#pragma once

#include "engine/core/math.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace fb::vir_evuv {

/// A shape that can be drawn in one stroke, centred on the origin and as large as the board allows.
///
/// It is written on one line, in any units, as a name and pen strokes:
///
///     House: -3,0 3,0 3,5 0,8 -3,5 z; -3,5 3,5
///
/// A node is `x,y` or `radius@angle`, and `z` is the stroke's first node again. Between two nodes, `~x,y` bends the
/// edge into an arc through that point and `^90` into one that turns left by that angle. A stroke that begins with
/// `|` is also drawn mirrored, and one that begins with `*5` five times around the origin. An edge is cut wherever a
/// node lies on it; edges that merely cross do not meet.
struct Figure {
    struct Edge {
        int from = 0;
        int to = 0;
        /// Evenly spaced, from one node to the other.
        std::vector<Vec2> points;
    };

    /// Throws an `AssetError` that names the source for a figure that is malformed or has no solution.
    static Figure parse(std::string_view text, std::string_view source);

    /// The solution as one line.
    std::vector<Vec2> trail() const;

    std::string name;
    std::vector<Vec2> nodes;
    /// In the order and direction of a solution.
    std::vector<Edge> edges;
};

/// The lines of a file that are neither empty nor comments.
std::vector<std::string> figureLines(std::string_view fileText);

} // namespace fb::vir_evuv
