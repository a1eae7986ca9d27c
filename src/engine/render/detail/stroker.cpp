/*
 * Turns a path of clip-space nodes into quads whose width is measured in pixels, and appends them
 * to the caller's geometry. `addStroke` hands the path to a `Stroker` whole, or cuts it into
 * dashes with `pieceOf` and hands these over one after another. The `Stroker` projects the nodes
 * of a piece to pixels, then walks them and lays ribs for the ends and the joins, linking each rib
 * to the one before. The order in which ribs are added is therefore the order of the strip along
 * the path.
 */
#include "engine/render/detail/stroker.hpp"

#include <algorithm>
#include <cmath>

namespace fb::render {
namespace {

constexpr float marginPixels = 1;
constexpr float thinnestRadiusPixels = 0.6f;
constexpr float shortestStepPixels = 0.1f;
/// In radians: the most that a line turns at one rib before the join is rounded with more.
constexpr float widestTurn = 0.35f;
constexpr float nearestW = 0.01f;
// Limits the texture repeats as well as the dashes of one line, and so the geometry that a style
// can ask for.
constexpr float mostRepeats = 5000;

Vec2 turned(Vec2 direction, float radians) {
    return direction * std::cos(radians) + perpendicular(direction) * std::sin(radians);
}

StrokeNode between(const StrokeNode& from, const StrokeNode& to, float share) {
    return {mix(from.vertex, to.vertex, share), std::lerp(from.radius, to.radius, share),
            std::lerp(from.distance, to.distance, share)};
}

/// Builds a line as a ladder of ribs, each a vertex on either side of the path.
class Stroker {
public:
    Stroker(Geometry& geometry, const StrokeStyle& style, Vec2 screenPixels, float length)
        : geometry_(geometry), style_(style), halfScreen_(screenPixels / 2.f) {
        // `textureScale` counts repeats over the whole line: with 3 on a length of 12, each unit
        // of distance advances the texture by 0.25. A line without length keeps 0, which avoids
        // the division.
        if (length > 0) repeatsPerUnit_ = std::clamp(style_.textureScale / length, 0.f, mostRepeats / length);
    }

    void addPiece(std::span<const StrokeNode> path, bool closed) {
        project(path);
        // Otherwise the first rib of this piece would be linked to the last rib of the piece
        // before.
        previous_.reset();
        if (points_.empty()) return;
        const size_t last = points_.size() - 1;
        // A loop needs three points besides the repeated first one. With fewer left after
        // projection it is drawn as an open line.
        if (closed && last >= 3) {
            // Index `last` repeats index 0, so the modulo makes `last - 1` the point before the
            // first.
            for (size_t index = 0; index < last; ++index)
                addJoin(points_[(index + last - 1) % last], points_[index], points_[index + 1]);
            // The first join laid the rib that the path closes on.
            if (firstRib_) addRib(*firstRib_, points_[last].node.distance);
            return;
        }
        // A lone point has no direction and takes a fixed one. Both its ends are still laid, so
        // round caps turn it into a dot.
        addEnd(points_.front(), last > 0 ? direction(points_[0], points_[1]) : Vec2(1, 0), true);
        for (size_t index = 1; index < last; ++index) addJoin(points_[index - 1], points_[index], points_[index + 1]);
        addEnd(points_.back(), last > 0 ? direction(points_[last - 1], points_[last]) : Vec2(1, 0), false);
    }

private:
    struct Point {
        StrokeNode node;
        Vec2 pixel;
        float radius;

        float reach() const { return radius + marginPixels; }
    };

    struct Rib {
        Vertex left;
        Vertex right;
        float repeats = 0;
    };

    static Vec2 direction(const Point& from, const Point& to) { return glm::normalize(to.pixel - from.pixel); }

    void project(std::span<const StrokeNode> path) {
        points_.clear();
        for (size_t index = 0; index < path.size(); ++index) {
            const float w = path[index].vertex.position.w;
            const float previousW = path[index > 0 ? index - 1 : 0].vertex.position.w;
            // The path is cut where it crosses `nearestW`: from w 2 to w -2 the share is (0.01 -
            // 2) / -4 = 0.4975. Nodes below the limit are dropped, because dividing by a w near or
            // below zero would throw them far off or mirror them. The first node is compared with
            // itself, so it never counts as a crossing.
            if ((w < nearestW) != (previousW < nearestW)) {
                addPoint(between(path[index - 1], path[index], (nearestW - previousW) / (w - previousW)));
            }
            if (w >= nearestW) addPoint(path[index]);
        }
    }

    void addPoint(const StrokeNode& node) {
        const Vec4 position = node.vertex.position;
        const Vec2 pixel = Vec2(position) / position.w * halfScreen_;
        if (!std::isfinite(pixel.x + pixel.y)) return;
        // Consecutive points end up at least 0.1 pixels apart, which gives `direction` a length to
        // divide by. Of points that fall together, the first is kept.
        if (!points_.empty() && glm::distance(points_.back().pixel, pixel) < shortestStepPixels) return;

        // A line thinner than a pixel would break up, so it is drawn fainter and no thinner.
        const float radius = std::max(node.radius, 0.f) / position.w;
        Point point{node, pixel, std::max(radius, thinnestRadiusPixels)};
        // A radius of 0.15 pixels is widened to 0.6 and keeps a quarter of its colour.
        if (radius < point.radius) point.node.vertex.color = mixColors(0, node.vertex.color, radius / point.radius);
        points_.push_back(point);
    }

    /// `shift` is in pixels; `shape` is the same point as seen along and across the line.
    Vertex vertexAt(const Point& point, Vec2 shift, Vec2 shape) const {
        Vertex vertex = point.node.vertex;
        // Multiplied by w because the perspective division takes it out again, which leaves the
        // same number of pixels at any depth.
        vertex.position += Vec4(shift / halfScreen_ * vertex.position.w, 0, 0);
        // Scaled by depth, because that is what runs evenly along a line in perspective.
        vertex.shape = {Vec3(shape, point.radius) * vertex.position.w, noHole};
        return vertex;
    }

    void addRib(const Point& point, Vec2 leftShift, Vec2 rightShift, float along = 0) {
        const Rib rib{vertexAt(point, leftShift, {along, point.reach()}),
                      vertexAt(point, rightShift, {along, -point.reach()})};
        if (!previous_) firstRib_ = rib;
        addRib(rib, point.node.distance);
    }

    void addRib(Rib rib, float distance) {
        rib.repeats = distance * repeatsPerUnit_ + glm::fract(style_.textureOffset);
        if (previous_ && style_.texture) {
            addTexturedQuads(*previous_, rib);
        } else {
            // Neighbouring quads share a rib here, so the previous rib's two vertices must still
            // be the last in the geometry when these two arrive.
            geometry_.vertices.insert(geometry_.vertices.end(), {rib.left, rib.right});
            if (previous_) geometry_.joinGrid(2, 2);
        }
        previous_ = rib;
    }

    /// Cuts the strip wherever the texture starts over, so that a sprite from an atlas can repeat.
    void addTexturedQuads(const Rib& from, const Rib& to) {
        const float span = to.repeats - from.repeats;
        // The cap at the very end of a repeat belongs to that repeat and not to the next.
        float tile = std::floor(span > 0 ? from.repeats : std::max(0.f, from.repeats - 1e-4f));
        // From 0.75 to 2.25 repeats this makes three quads: 0.75 to 1, 1 to 2 and 2 to 2.25, with
        // the texture starting at 0 again in the second and third. The small tolerance at the end
        // stops a strip that ends on a whole repeat from getting an extra, empty quad.
        do {
            for (const float end : {0.f, 1.f}) {
                const float repeats = std::clamp(tile + end, from.repeats, std::max(from.repeats, to.repeats));
                // The two ribs of a cap have the same distance and so no span. Their single quad
                // then goes from one rib to the other with one column of the texture stretched
                // over it.
                const float share = span > 0 ? (repeats - from.repeats) / span : end;
                Vertex left = mix(from.left, to.left, share);
                Vertex right = mix(from.right, to.right, share);
                left.uv = style_.texture.uv().at({repeats - tile, 1});
                right.uv = style_.texture.uv().at({repeats - tile, 0});
                geometry_.vertices.insert(geometry_.vertices.end(), {left, right});
            }
            geometry_.joinGrid(2, 2);
        } while (++tile < to.repeats - 1e-4f);
    }

    // The cap's outer rib comes before the end's own rib at the start and after it at the finish,
    // to keep the ribs in path order. Its `along` is the reach, negative at the start, so `shape`
    // tells how far a spot lies from the end point.
    void addEnd(const Point& point, Vec2 heading, bool isStart) {
        const Vec2 side = perpendicular(heading) * point.reach();
        const Vec2 tip = heading * point.reach();
        if (style_.roundCaps && isStart) addRib(point, side - tip, -side - tip, -point.reach());
        addRib(point, side, -side);
        if (style_.roundCaps && !isStart) addRib(point, side + tip, tip - side, point.reach());
    }

    void addJoin(const Point& before, const Point& point, const Point& after) {
        const Vec2 in = direction(before, point);
        const Vec2 out = direction(point, after);
        // Signed: positive when the path bends towards `perpendicular(in)`, the left side of the
        // ribs.
        const float turn = std::atan2(glm::dot(perpendicular(in), out), glm::dot(in, out));
        // A mitre is longer than the reach by 1 / cos(turn / 2): 7.07 for a reach of 5 at a right
        // angle. The lower bound keeps a full reversal, where the cosine is 0, from dividing by
        // zero.
        const Vec2 mitre = turned(perpendicular(in), turn / 2) * point.reach() / std::max(std::cos(turn / 2), 1e-3f);
        if (std::abs(turn) <= widestTurn) return addRib(point, mitre, -mitre);

        // Where there is room the inner side meets in one point, so that a translucent line does not cover itself.
        const float room = std::min(glm::distance(before.pixel, point.pixel), glm::distance(point.pixel, after.pixel));
        // The mitre runs back along the line by reach * tan(turn / 2), 5 pixels in that example.
        // Allowing it half of the shorter neighbour leaves the other half to the join at the far
        // end.
        const bool mitreFits = std::abs(glm::dot(mitre, in)) <= room / 2;
        const float steps = std::ceil(std::abs(turn) / widestTurn);
        // A right angle is 1.571 radians, so it takes ceil(4.49) = 5 steps and 6 ribs. The outer
        // side fans out around the point while the inner side stays on the mitre; without room
        // both sides turn.
        for (float step = 0; step <= steps; ++step) {
            const Vec2 side = turned(perpendicular(in), turn * step / steps) * point.reach();
            addRib(point, mitreFits && turn > 0 ? mitre : side, mitreFits && turn < 0 ? -mitre : -side);
        }
    }

    Geometry& geometry_;
    const StrokeStyle& style_;
    Vec2 halfScreen_;
    float repeatsPerUnit_ = 0;
    std::vector<Point> points_;
    std::optional<Rib> previous_;
    std::optional<Rib> firstRib_;
};

/// The part of a path between two distances along it.
std::vector<StrokeNode> pieceOf(std::span<const StrokeNode> path, float from, float to) {
    const auto firstPast = [&](float distance) {
        return std::ranges::upper_bound(path, distance, {}, &StrokeNode::distance);
    };
    const auto nodeAt = [&](float distance) {
        const auto after = firstPast(distance);
        if (after == path.end()) return path.back();
        // `after` is the first node strictly past the distance, so the divisor below is positive
        // even where nodes share a distance. The distance must not lie before the first node, or
        // there is no `before`.
        const StrokeNode& before = *std::prev(after);
        return between(before, *after, (distance - before.distance) / (after->distance - before.distance));
    };
    std::vector<StrokeNode> piece{nodeAt(from)};
    piece.insert(piece.end(), firstPast(from), firstPast(to));
    piece.push_back(nodeAt(to));
    return piece;
}

} // namespace

void addStroke(Geometry& geometry, std::span<const StrokeNode> path, const StrokeStyle& style, Vec2 screenPixels) {
    if (path.empty() || !std::isfinite(path.back().distance)) return;
    const float length = path.back().distance;
    Stroker stroker(geometry, style, screenPixels, length);
    const float dash = std::max(style.dash, 0.f);
    const float period = dash + style.gap;
    if (style.gap <= 0 || length > period * mostRepeats) return stroker.addPiece(path, style.loop && path.size() > 3);

    // Starts up to one period before the line, so that a dash already under way at its beginning
    // is drawn in part. With a dash of 2, a gap of 1 and an offset of 1.5, the first start is
    // -1.5: the pieces are 0 to 0.5, then 1.5 to 3.5, and so on.
    for (float start = (glm::fract(style.dashOffset / period) - 1) * period; start <= length; start += period) {
        if (start + dash >= 0) stroker.addPiece(pieceOf(path, std::max(start, 0.f), start + dash), false);
    }
}

} // namespace fb::render
