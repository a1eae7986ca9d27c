/*
 * Cuts an outline into triangles by clipping ears: corners whose triangle holds no other corner
 * are cut off one by one until fewer than three are left. The ring is made counter-clockwise
 * first, because the ear test takes left turns as convex.
 */
#include "engine/render/triangulate.hpp"

#include <algorithm>

namespace fb::render {
namespace {

/// Positive when the path from a through b to c turns left.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::vector<int> counterClockwiseRing(std::span<const Vec2> outline) {
    std::vector<int> ring;
    float area = 0;
    for (size_t index = 0; index < outline.size(); ++index) {
        const Vec2 next = outline[(index + 1) % outline.size()];
        // Drops repeated neighbours, including a last point that closes the outline on the first.
        if (outline[index] != next) ring.push_back(static_cast<int>(index));
        area += turn(outline.front(), outline[index], next);
    }
    if (area < 0) std::ranges::reverse(ring);
    return ring;
}

bool isEar(std::span<const Vec2> outline, std::span<const int> ring, Vec2 a, Vec2 b, Vec2 c) {
    // Flat corners count as ears, so points along a straight side get used up.
    return turn(a, b, c) >= 0 && std::ranges::none_of(ring, [&](int index) {
               const Vec2 point = outline[index];
               const bool isCorner = point == a || point == b || point == c;
               return !isCorner && turn(a, b, point) > 0 && turn(b, c, point) > 0 && turn(c, a, point) >= 0;
           });
}

} // namespace

std::vector<int> triangulate(std::span<const Vec2> outline) {
    std::vector<int> triangles;
    std::vector<int> ring = counterClockwiseRing(outline);
    size_t tip = 0;
    size_t misses = 0;
    while (ring.size() >= 3 && misses < ring.size()) {
        tip %= ring.size();
        const int before = ring[(tip + ring.size() - 1) % ring.size()];
        const int after = ring[(tip + 1) % ring.size()];
        // A whole round without an ear ends the loop, so an outline that crosses itself cannot
        // hang it.
        ++misses;
        if (isEar(outline, ring, outline[before], outline[ring[tip]], outline[after])) {
            triangles.insert(triangles.end(), {before, ring[tip], after});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(tip));
            misses = 0;
        }
        ++tip;
    }
    return triangles;
}

} // namespace fb::render
