#pragma once

#include "engine/core/math.hpp"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace fb::physics2d {

/// A place and a heading in the plane, without scale.
struct Frame {
    Vec2 origin{0, 0};
    Vec2 right{1, 0};

    static Frame at(Vec2 origin, float radians);
    float radians() const;
    Vec2 turn(Vec2 vector) const { return right * vector.x + perpendicular(right) * vector.y; }
    Vec2 unturn(Vec2 vector) const { return {dot(vector, right), cross(right, vector)}; }
    Vec2 toWorld(Vec2 point) const { return origin + turn(point); }
    Vec2 toLocal(Vec2 point) const { return unturn(point - origin); }
    bool operator==(const Frame&) const = default;
};

/// How an object's own coordinates map into a frame: any mix of scale, mirroring, turn and shift.
struct Mapping {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    float largestScale() const { return glm::max(glm::length(xAxis), glm::length(yAxis)); }
};

/// A convex part of a collider: a disc (one corner and a radius) or a counter-clockwise polygon.
struct Piece {
    static constexpr std::size_t maxCorners = 8;

    std::array<Vec2, maxCorners> corners{};
    int count = 1;
    float radius = 0;

    bool isDisc() const { return count == 1; }
    std::span<const Vec2> outline() const { return {corners.data(), static_cast<std::size_t>(count)}; }
    Piece placed(const Frame& frame) const;
    Rect bounds() const;
    bool operator==(const Piece&) const = default;
};

/// The pieces of one collider. Whatever is too small, too thin or not a number is left out, so that every piece is
/// safe to hand to the solver.
struct Shape {
    std::vector<Piece> pieces;

    void addDisc(Vec2 centre, float radius);
    void addConvex(std::span<const Vec2> corners, const Mapping& mapping = {});
    /// A line of some thickness through the points, with round ends and bends.
    void addStroke(std::span<const Vec2> points, float radius);
};

/// The area of some pieces and its first two moments about the origin.
struct AreaMoments {
    double area = 0;
    glm::dvec2 first{0, 0};
    double second = 0;

    void add(const Piece& piece);
};

/// The shortest way from one piece to another. The distance is 0 when they overlap.
struct Gap {
    float distance = 0;
    Vec2 from{0, 0};
    Vec2 to{0, 0};
};

/// Where something moving first meets a piece.
struct Impact {
    float distance = 0;
    Vec2 point{0, 0};
    Vec2 normal{0, 0};
};

/// There must be at least one piece.
Rect boundsOf(std::span<const Piece> pieces);
std::array<Vec2, 4> cornersOf(const Rect& area);

Gap gapBetween(const Piece& a, const Piece& b);
/// The gap between `b` and all the ground that a piece covered on its way from `earlier` to `a`.
Gap gapAlongSweep(const Piece& earlier, const Piece& a, const Piece& b);
/// Slides a piece, which may be a bare point, along a unit direction. An overlap at the start is an impact at 0.
std::optional<Impact> cast(const Piece& moving, Vec2 direction, float reach, const Piece& target);

inline Piece pointPiece(Vec2 point, float radius = 0) {
    return {.corners = {point}, .radius = radius};
}

inline Rect joined(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Unlike `Rect::overlaps`, true also for rectangles that merely touch or have no area.
inline bool meet(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

/// Whether a point is a number and near enough for arithmetic on it to stay finite.
inline bool isWithinWorld(Vec2 point) {
    constexpr float worldRadius = 1e6f;
    return std::abs(point.x) < worldRadius && std::abs(point.y) < worldRadius;
}

} // namespace fb::physics2d
