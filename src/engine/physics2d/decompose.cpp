/*
 * Cuts outlines with holes into convex polygons of limited size. Cleaned copies are sorted into
 * filled outlines and holes by how many others enclose them, then wound so that the filled side
 * lies left of every edge. Each filled outline takes in its holes through slits, is clipped into
 * triangles, and has these merged greedily. The order matters: the slit, ear and merge tests all
 * rely on the winding, and the ear test must allow for the points that slits repeat.
 */
#include "engine/physics2d/decompose.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace fb::physics2d {
namespace {

// The smallest sine between two edges that still counts as a bend. It is scaled by both edge
// lengths, so the size of an outline does not matter.
constexpr double straightSine = 1e-5;

/// Positive when a, b, c turn left.
double turn(Vec2 a, Vec2 b, Vec2 c) {
    const glm::dvec2 first = glm::dvec2(b) - glm::dvec2(a);
    const glm::dvec2 second = glm::dvec2(c) - glm::dvec2(a);
    return first.x * second.y - first.y * second.x;
}

Vec2 before(const Outline& outline, std::size_t index) {
    return outline[(index + outline.size() - 1) % outline.size()];
}

Vec2 after(const Outline& outline, std::size_t index) {
    return outline[(index + 1) % outline.size()];
}

double turnAt(const Outline& outline, std::size_t index) {
    return turn(before(outline, index), outline[index], after(outline, index));
}

bool isCorner(const Outline& outline, std::size_t index) {
    const double lengths =
        glm::distance(before(outline, index), outline[index]) * glm::distance(outline[index], after(outline, index));
    return lengths > 0 && std::abs(turnAt(outline, index)) > straightSine * lengths;
}

void keepCorners(Outline& outline) {
    // Removing a point can leave its neighbour straight, so passes repeat until one removes
    // nothing. Each pass runs backwards, so that an erasure does not shift the indices still to
    // come.
    for (std::size_t size = 0; size != outline.size();) {
        size = outline.size();
        for (std::size_t i = size; i-- > 0;) {
            if (!isCorner(outline, i)) outline.erase(outline.begin() + i);
        }
    }
}

bool windsLeft(const Outline& outline) {
    double area = 0;
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) area += turn(outline[0], outline[i], outline[i + 1]);
    return area > 0;
}

bool encloses(const Outline& outline, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = after(outline, i);
        // Counts the edges to the right of the point; an odd number means inside. For the square
        // from (0, 0) to (2, 2) and the point (1, 1), only the edge at x = 2 counts.
        if ((a.y > point.y) != (b.y > point.y) && (turn(a, b, point) > 0) == (b.y > a.y)) inside = !inside;
    }
    return inside;
}

bool encloses(const Outline& outer, const Outline& inner) {
    // Outlines are told apart by address, so both arguments must be elements of the same list. One
    // corner outside is enough to make an outline no hole of the other.
    return &outer != &inner && std::ranges::all_of(inner, [&](Vec2 point) { return encloses(outer, point); });
}

bool crosses(const Outline& outline, Vec2 from, Vec2 to) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = after(outline, i);
        // Both products must be strictly negative, so lines that only touch or share an end do not
        // cross. A slit is therefore not blocked by the edges that meet at its own ends.
        if (turn(from, to, a) * turn(from, to, b) < 0 && turn(a, b, from) * turn(a, b, to) < 0) return true;
    }
    return false;
}

/// Whether a line from a corner to `target` sets off into the filled side, which lies left of the outline.
bool opensToward(const Outline& outline, std::size_t index, Vec2 target) {
    const bool leftOfArrival = turn(before(outline, index), outline[index], target) > 0;
    const bool leftOfDeparture = turn(outline[index], after(outline, index), target) > 0;
    // At a left turn the filled side is the wedge left of both edges; at a right turn it is
    // everything left of either one.
    return turnAt(outline, index) > 0 ? leftOfArrival && leftOfDeparture : leftOfArrival || leftOfDeparture;
}

/// Makes a clockwise hole part of the outline around it, through the shortest slit that crosses nothing.
void slitOpen(Outline& outer, const Outline& hole, const std::vector<Outline>& obstacles) {
    std::optional<std::pair<std::size_t, std::size_t>> slit;
    float shortest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < outer.size(); ++i) {
        for (std::size_t k = 0; k < hole.size(); ++k) {
            const float length = glm::distance(outer[i], hole[k]);
            if (length >= shortest || !opensToward(outer, i, hole[k])) continue;
            const auto blocks = [&](const Outline& outline) { return crosses(outline, outer[i], hole[k]); };
            if (blocks(outer) || std::ranges::any_of(obstacles, blocks)) continue;
            shortest = length;
            slit = {i, k};
        }
    }
    if (!slit) return;
    Outline detour{outer[slit->first]};
    // The walk ends on the hole corner it began with, and the insertion leaves the outer corner on
    // both sides of the detour. A square with a square hole thus becomes one outline of 4 + 1 + 5
    // = 10 corners.
    for (std::size_t k = 0; k <= hole.size(); ++k) detour.push_back(hole[(slit->second + k) % hole.size()]);
    outer.insert(outer.begin() + slit->first, detour.begin(), detour.end());
}

bool isEar(const Outline& outline, std::size_t index) {
    const Vec2 a = before(outline, index);
    const Vec2 b = outline[index];
    const Vec2 c = after(outline, index);
    return turn(a, b, c) > 0 && std::ranges::none_of(outline, [&](Vec2 point) {
               // Compared by position rather than index, because a slit puts the same point into
               // the outline twice and its twin must not spoil the ear.
               if (point == a || point == b || point == c) return false;
               return turn(a, b, point) >= 0 && turn(b, c, point) >= 0 && turn(c, a, point) >= 0;
           });
}

/// Clips every other ear on each lap, which gives plump triangles rather than a fan of slivers.
std::vector<Outline> triangulate(Outline outline) {
    std::vector<Outline> triangles;
    std::size_t index = 0;
    std::size_t misses = 0;
    while (outline.size() >= 3) {
        index %= outline.size();
        // Only an outline that crosses itself runs out of ears; giving up a corner lets the rest be filled.
        const bool stuck = misses++ > outline.size();
        const bool corner = isCorner(outline, index);
        if (stuck || !corner || isEar(outline, index)) {
            if (corner && turnAt(outline, index) > 0) {
                triangles.push_back({before(outline, index), outline[index], after(outline, index)});
            }
            // After the erasure the index already names the next corner, and the increment below
            // skips it. A regular hexagon 0 to 5 loses corners 0, 2 and 4, and the large triangle
            // 5, 1, 3 comes last.
            outline.erase(outline.begin() + index);
            misses = 0;
        }
        ++index;
    }
    return triangles;
}

bool isConvex(const Outline& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (turnAt(outline, i) < 0) return false;
    }
    return true;
}

std::optional<Outline> joinedAtSharedEdge(const Outline& a, const Outline& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t k = 0; k < b.size(); ++k) {
            // Both parts run counter-clockwise, so a shared edge has opposite directions in them.
            // Each loop below leaves out one end of that edge, so both ends appear once: two
            // triangles give 3 + 3 - 2 = 4 corners.
            if (a[i] != after(b, k) || after(a, i) != b[k]) continue;
            Outline joined;
            for (std::size_t n = 1; n < a.size(); ++n) joined.push_back(a[(i + n) % a.size()]);
            for (std::size_t n = 1; n < b.size(); ++n) joined.push_back(b[(k + n) % b.size()]);
            return joined;
        }
    }
    return std::nullopt;
}

void mergeNeighbours(std::vector<Outline>& parts, std::size_t maxCorners) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t k = i + 1; k < parts.size(); ++k) {
            const auto joined = joinedAtSharedEdge(parts[i], parts[k]);
            if (!joined || joined->size() > maxCorners || !isConvex(*joined)) continue;
            parts[i] = *joined;
            parts.erase(parts.begin() + k);
            // Starts again from the part after i, since the grown part may now fit a neighbour
            // that was refused before.
            k = i;
        }
    }
}

} // namespace

std::vector<Outline> convexParts(const std::vector<Outline>& outlines, std::size_t maxCorners) {
    std::vector<Outline> clean = outlines;
    for (Outline& outline : clean) keepCorners(outline);
    std::erase_if(clean, [](const Outline& outline) { return outline.size() < 3; });

    std::vector<std::ptrdiff_t> depths;
    for (Outline& outline : clean) {
        depths.push_back(std::ranges::count_if(clean, [&](const Outline& other) { return encloses(other, outline); }));
        const bool isHole = depths.back() % 2 == 1;
        if (windsLeft(outline) == isHole) std::ranges::reverse(outline);
    }

    std::vector<Outline> parts;
    for (std::size_t i = 0; i < clean.size(); ++i) {
        // An even depth is filled and an odd one is a hole, so an island within a hole, at depth
        // 2, is cut up as an outline of its own.
        if (depths[i] % 2 == 1) continue;
        Outline filled = clean[i];
        for (std::size_t k = 0; k < clean.size(); ++k) {
            if (depths[k] == depths[i] + 1 && encloses(clean[i], clean[k])) slitOpen(filled, clean[k], clean);
        }
        std::vector<Outline> pieces = triangulate(std::move(filled));
        // The last ears are the plumpest: they should absorb their thin neighbours.
        std::ranges::reverse(pieces);
        mergeNeighbours(pieces, maxCorners);
        parts.insert(parts.end(), pieces.begin(), pieces.end());
    }
    // Merging can leave corners on a straight line. They still counted towards the limit, so
    // dropping them only makes parts smaller.
    for (Outline& part : parts) keepCorners(part);
    return parts;
}

} // namespace fb::physics2d
