#pragma once

#include "engine/core/math.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace fb::render {

constexpr float noHole = -1e4f;

/// Already in clip space, so that one batch can span objects and cameras.
struct Vertex {
    Vec4 position;
    Vec2 uv;
    /// Premultiplied; an alpha of 0 adds light.
    std::uint32_t color;
    /// A shape is filled where the length of (x, y) is below z and above w. A letter has its edge at field value z.
    Vec4 shape{0, 0, 1, noHole};
    /// The width over which the edge fades, in the units of `shape`, if that is more than a pixel.
    /// For a plain picture it is added to the level of detail, so that below 0 it sharpens.
    float softness = 0;
};

/// The triangles of one painting call.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t nextIndex() const { return static_cast<std::uint32_t>(vertices.size()); }
    void clear();
    /// Two triangles over four vertices that go round a quad.
    void joinQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Quads over the last `columns` x `rows` vertices, which were added row by row.
    void joinGrid(std::uint32_t columns, std::uint32_t rows);

    /// Keeps what lies on the positive side of a line on the screen.
    void clip(Vec3 edge);
    /// In device coordinates, where the screen spans -1 to 1.
    Rect screenBounds() const;
};

std::uint32_t mixColors(std::uint32_t from, std::uint32_t to, float share);
Vertex mix(const Vertex& from, const Vertex& to, float share);

/// Positive for a clip-space position on the visible side of the edge.
inline float sideOf(Vec3 edge, Vec4 position) {
    return edge.x * position.x + edge.y * position.y + edge.z * position.w;
}

} // namespace fb::render
