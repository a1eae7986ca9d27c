/*
 * Builds, cuts and measures the triangles of a painting call in clip space. Vertices are appended
 * first and then joined by index; clip rebuilds the triangles against an edge, and screenBounds
 * gives their extent after the divide by w.
 */
#include "engine/render/detail/geometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace fb::render {

std::uint32_t mixColors(std::uint32_t from, std::uint32_t to, float share) {
    std::uint32_t color = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto start = static_cast<float>(from >> shift & 0xFF);
        const auto end = static_cast<float>(to >> shift & 0xFF);
        // Each byte is mixed on its own, so `share` must stay within 0 to 1 or a channel could
        // spill into the next. Halfway from 0 to 255 is 127.5, rounded to 128.
        color |= static_cast<std::uint32_t>(std::lround(start + (end - start) * share)) << shift;
    }
    return color;
}

Vertex mix(const Vertex& from, const Vertex& to, float share) {
    return {glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
            mixColors(from.color, to.color, share), glm::mix(from.shape, to.shape, share), from.softness};
}

void Geometry::clear() {
    vertices.clear();
    indices.clear();
}

void Geometry::joinQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void Geometry::joinGrid(std::uint32_t columns, std::uint32_t rows) {
    const std::uint32_t first = nextIndex() - columns * rows;
    for (std::uint32_t row = 0; row + 1 < rows; ++row) {
        for (std::uint32_t column = 0; column + 1 < columns; ++column) {
            const std::uint32_t corner = first + row * columns + column;
            // With 3 columns and the first vertex at 0, corner 1 makes the quad 1, 2, 5, 4.
            joinQuad(corner, corner + 1, corner + columns + 1, corner + columns);
        }
    }
}

void Geometry::clip(Vec3 edge) {
    const auto isKept = [edge](const Vertex& vertex) { return sideOf(edge, vertex.position) >= 0; };
    if (std::ranges::all_of(vertices, isKept)) return;
    if (std::ranges::none_of(vertices, isKept)) return clear();

    Geometry kept;
    for (size_t triangle = 0; triangle + 2 < indices.size(); triangle += 3) {
        const std::uint32_t first = kept.nextIndex();
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vertex& from = vertices[indices[triangle + corner]];
            const Vertex& to = vertices[indices[triangle + (corner + 1) % 3]];
            if (isKept(from)) kept.vertices.push_back(from);
            if (isKept(from) == isKept(to)) continue;
            // Always measured from the kept end, so that two triangles cut a shared side at the very same point.
            const Vertex& inner = isKept(from) ? from : to;
            const Vertex& outer = isKept(from) ? to : from;
            const float depth = sideOf(edge, inner.position);
            // Depths of 3 inside and -1 outside put the cut 3 / 4 of the way out. The outer depth
            // is below 0 and the inner is not, so the divisor is above 0.
            kept.vertices.push_back(mix(inner, outer, depth / (depth - sideOf(edge, outer.position))));
        }
        // A cut triangle has three or four corners, so it is fanned out from the first: 0, 1, 2
        // and then 0, 2, 3. One wholly outside adds none.
        for (std::uint32_t next = first + 2; next < kept.nextIndex(); ++next) {
            kept.indices.insert(kept.indices.end(), {first, next - 1, next});
        }
    }
    *this = std::move(kept);
}

Rect Geometry::screenBounds() const {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vertex& vertex : vertices) {
        // At or behind the eye the divide gives no usable screen point, so the whole screen is
        // claimed.
        if (vertex.position.w <= 0) return {Vec2(-1), Vec2(1)};
        const Vec2 point = Vec2(vertex.position) / vertex.position.w;
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high};
}

} // namespace fb::render
