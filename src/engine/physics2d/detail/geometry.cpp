/*
 * Builds the convex pieces that colliders consist of and measures areas, gaps and impacts on them.
 * The Shape methods filter and normalise their input, so that the pieces they store are discs or
 * counter-clockwise polygons, which the area sums depend on. All gap queries copy corners into a
 * Cloud and go through one call to Box2D's distance routine; cast repeats that query while it
 * moves a piece forward step by step.
 */
#include "engine/physics2d/detail/geometry.hpp"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fb::physics2d {
namespace {

constexpr float smallestSize = 1e-4f;
constexpr float smallestArea = 1e-7f;
constexpr float thinnestStroke = 0.002f;
constexpr float straightStrokeTolerance = 0.001f;
constexpr float castTolerance = 1e-4f;
// Rounding error grows with the coordinates, so the tolerance does too: a corner at (100, 50)
// allows 150 * 5e-7 = 7.5e-5.
constexpr float relativeNoise = 5e-7f;
constexpr int castIterations = 24;

/// The corners of one or two pieces, as the distance routine wants them.
class Cloud {
public:
    explicit Cloud(const Piece& piece) { add(piece); }

    // The array has room for two full pieces and is not checked here, so a cloud must not be given
    // a third.
    void add(const Piece& piece) {
        for (Vec2 corner : piece.outline()) {
            points_[count_++] = {corner.x, corner.y};
            noise_ = std::max(noise_, relativeNoise * (std::abs(corner.x) + std::abs(corner.y)));
        }
        radius_ = std::max(radius_, piece.radius);
    }

    Gap gapTo(const Cloud& other) const {
        b2DistanceInput input;
        input.proxyA.Set(points_.data(), count_, radius_);
        input.proxyB.Set(other.points_.data(), other.count_, other.radius_);
        input.transformA.SetIdentity();
        input.transformB.SetIdentity();
        input.useRadii = true;
        // The routine reads the cache as a starting guess, so it has to be zeroed first.
        b2SimplexCache cache{};
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        const float distance = output.distance > noise_ + other.noise_ ? output.distance : 0;
        return {distance, {output.pointA.x, output.pointA.y}, {output.pointB.x, output.pointB.y}};
    }

private:
    std::array<b2Vec2, 2 * Piece::maxCorners> points_;
    int count_ = 0;
    float radius_ = 0;
    float noise_ = 0;
};

/// Drops repeated points, and those that lie on the straight way between their neighbours.
std::vector<Vec2> bendsOf(std::span<const Vec2> points) {
    std::vector<Vec2> bends;
    Vec2 heading{0, 0};
    for (Vec2 point : points) {
        if (!isWithinWorld(point) || (!bends.empty() && glm::distance(point, bends.back()) < smallestSize)) continue;
        // The heading is a unit vector, so the cross product is the distance sideways from the
        // line through the bend before last. After (0, 0) and (1, 0), the point (2, 0.0005)
        // replaces the last bend, while (2, 0.002) starts a new one. The heading stays as it was
        // on a replacement, so a slow curve cannot creep past the tolerance. A point that doubles
        // back fails the dot product and is kept.
        if (bends.size() >= 2 && glm::dot(point - bends.back(), heading) > 0 &&
            std::abs(cross(heading, point - bends[bends.size() - 2])) < straightStrokeTolerance) {
            bends.back() = point;
            continue;
        }
        if (!bends.empty()) heading = glm::normalize(point - bends.back());
        bends.push_back(point);
    }
    return bends;
}

} // namespace

Frame Frame::at(Vec2 origin, float radians) {
    return {origin, {std::cos(radians), std::sin(radians)}};
}

float Frame::radians() const {
    return std::atan2(right.y, right.x);
}

Piece Piece::placed(const Frame& frame) const {
    Piece result = *this;
    for (int i = 0; i < count; ++i) result.corners[i] = frame.toWorld(corners[i]);
    return result;
}

Rect Piece::bounds() const {
    Rect result{corners[0], corners[0]};
    for (Vec2 corner : outline()) result = joined(result, {corner, corner});
    return result.grown(radius);
}

void Shape::addDisc(Vec2 centre, float radius) {
    // A radius that is not a number fails the first test, and an infinite one fails the second.
    if (radius >= smallestSize && isWithinWorld(centre + radius)) pieces.push_back(pointPiece(centre, radius));
}

void Shape::addConvex(std::span<const Vec2> corners, const Mapping& mapping) {
    Piece piece{.count = 0};
    for (Vec2 corner : corners) {
        const Vec2 point = mapping(corner);
        // One unusable corner drops the whole polygon, since the remaining corners would describe
        // a different shape.
        if (!isWithinWorld(point)) return;
        const auto isSame = [&](Vec2 other) { return glm::distance(point, other) < smallestSize; };
        if (std::ranges::none_of(piece.outline(), isSame)) piece.corners.at(piece.count++) = point;
    }
    float area = 0;
    for (int i = 2; i < piece.count; ++i) {
        area += cross(piece.corners[i - 1] - piece.corners[0], piece.corners[i] - piece.corners[0]) / 2;
    }
    if (std::abs(area) < smallestArea) return;
    // A mirroring mapping turns the winding around, which shows as a negative area. Fewer than
    // three distinct corners have no area and were dropped above.
    if (area < 0) std::reverse(piece.corners.begin(), piece.corners.begin() + piece.count);
    pieces.push_back(piece);
}

void Shape::addStroke(std::span<const Vec2> points, float radius) {
    const std::vector<Vec2> bends = bendsOf(points);
    // The solver wraps polygons in a skin and discs in none: thinner bars keep the stroke's surface smooth.
    const float halfWidth = std::max(radius - b2_polygonRadius, thinnestStroke);
    for (std::size_t i = 0; i < bends.size(); ++i) {
        if (radius > b2_polygonRadius) addDisc(bends[i], radius);
        if (i == 0) continue;
        const Vec2 along = glm::normalize(bends[i] - bends[i - 1]);
        const Vec2 side = perpendicular(along) * halfWidth;
        addConvex(std::array{bends[i - 1] - side, bends[i] - side, bends[i] + side, bends[i - 1] + side});
    }
}

void AreaMoments::add(const Piece& piece) {
    if (piece.isDisc()) {
        const glm::dvec2 centre = piece.corners[0];
        const double squaredRadius = piece.radius * piece.radius;
        const double disc = std::numbers::pi * squaredRadius;
        area += disc;
        first += disc * centre;
        // The moment about the disc's own centre, plus its area times the squared distance of that
        // centre from the origin.
        second += disc * (squaredRadius / 2 + glm::dot(centre, centre));
        return;
    }
    for (int i = 0; i < piece.count; ++i) {
        const glm::dvec2 a = piece.corners[i];
        const glm::dvec2 b = piece.corners[(i + 1) % piece.count];
        // Each edge forms a signed triangle with the origin, and the parts outside the polygon
        // cancel out. For the unit square at the origin, two edges add 1/2 each to the area and
        // 1/3 each to the second moment, giving 1 and 2/3.
        const double triangle = (a.x * b.y - a.y * b.x) / 2;
        area += triangle;
        first += triangle * (a + b) / 3.0;
        second += triangle * (glm::dot(a, a) + glm::dot(a, b) + glm::dot(b, b)) / 6;
    }
}

Rect boundsOf(std::span<const Piece> pieces) {
    Rect bounds = pieces.front().bounds();
    for (const Piece& piece : pieces.subspan(1)) bounds = joined(bounds, piece.bounds());
    return bounds;
}

std::array<Vec2, 4> cornersOf(const Rect& area) {
    return {area.min, Vec2{area.max.x, area.min.y}, area.max, Vec2{area.min.x, area.max.y}};
}

Gap gapBetween(const Piece& a, const Piece& b) {
    return Cloud(a).gapTo(Cloud(b));
}

Gap gapAlongSweep(const Piece& earlier, const Piece& a, const Piece& b) {
    // The routine measures to the convex hull of its points, so the corners of both placements
    // together also cover the ground between them.
    Cloud swept(a);
    swept.add(earlier);
    return swept.gapTo(Cloud(b));
}

std::optional<Impact> cast(const Piece& moving, Vec2 direction, float reach, const Piece& target) {
    Impact impact{.normal = -direction};
    // Nothing of a convex target lies before its tangent at the nearest point, so it is safe to advance that far.
    for (int i = 0; i < castIterations && impact.distance <= reach; ++i) {
        const Gap gap = gapBetween(moving.placed({.origin = direction * impact.distance}), target);
        impact.point = gap.to;
        if (gap.distance <= castTolerance) {
            // At such a small gap the direction between the nearest points is mostly rounding,
            // whereas the direction from a disc's centre stays exact enough. An overlap at the
            // start keeps the reversed direction of travel.
            if (i > 0 && target.isDisc()) impact.normal = normalized(impact.point - target.corners[0]);
            return impact;
        }
        impact.normal = glm::normalize(gap.from - gap.to);
        // The share of each unit of travel that closes the gap. With a gap of 1 and a share of
        // 0.5, the piece moves on by 2. A share of zero or less, or one that is not a number,
        // means a miss.
        const float approach = -glm::dot(direction, impact.normal);
        if (!(approach > 1e-6f)) break;
        impact.distance += gap.distance / approach;
    }
    return std::nullopt;
}

} // namespace fb::physics2d
