#pragma once

#include "engine/render/detail/geometry.hpp"
#include "engine/render/styles.hpp"

namespace fb::render {

/// A point on the middle of a line.
struct StrokeNode {
    Vertex vertex;
    /// In pixels, at a clip-space w of 1.
    float radius = 0;
    /// From the line's start, in the units of the style.
    float distance = 0;
};

/// Widens a path into a strip on the screen, with round joins. A loop's path repeats its first node at the end.
void addStroke(Geometry& geometry, std::span<const StrokeNode> path, const StrokeStyle& style, Vec2 screenPixels);

} // namespace fb::render
