/*
 * Answers every 2D query by sweeping one piece, a point, a disc or a turned box, through the
 * physics space. The public functions build the piece and end in `castAll`, which refreshes the
 * space, gathers colliders near the path, tests their pieces and sorts the hits. An overlap is a
 * cast with no reach whose hits are cut down to their colliders. The single-result forms take the
 * front of the full sorted list, so they cost as much as the others.
 */
#include "engine/physics2d/queries.hpp"

#include "engine/physics2d/detail/space.hpp"

namespace fb::physics2d {
namespace {

constexpr float longestReach = 1e5f;

// A collider may have several pieces, of which the nearest impact counts. Each hit shortens the
// casts after it: once a piece is met at 3 out of a reach of 10, the next is cast only as far as
// 3.
std::optional<Impact> firstImpact(const Piece& moving, Vec2 direction, float reach, const ColliderRecord& target) {
    std::optional<Impact> first;
    for (const Piece& piece : target.worldPieces) {
        const auto impact = cast(moving, direction, first ? first->distance : reach, piece);
        if (impact && (!first || impact->distance < first->distance)) first = impact;
    }
    // A ray that starts inside a collider reports its own origin as the point of the hit.
    if (first && first->distance == 0 && moving.isDisc() && moving.radius == 0) first->point = moving.corners[0];
    return first;
}

std::vector<Hit2D> castAll(const Piece& moving, Vec2 heading, float reach, const Filter& filter) {
    const Rect start = moving.bounds();
    if (!isWithinWorld(start.min) || !isWithinWorld(start.max)) return {};
    const Vec2 direction = isWithinWorld(heading) ? normalized(heading) : Vec2{0};
    // A reach that is negative or not a number fails the comparison and becomes 0. An unlimited
    // one is cut to `longestReach`, which keeps the bounds of the path finite.
    reach = reach > 0 ? std::min(reach, longestReach) : 0;
    const Rect path = joined(start, {start.min + direction * reach, start.max + direction * reach});

    // Must come before `near`, so that colliders moved since the last step are found where they
    // stand now.
    space().refresh();
    std::vector<Hit2D> hits;
    for (const ColliderRecord* record : space().near(path)) {
        Collider2D& collider = *record->collider;
        if (!collider.isFoundBy(filter.layers) || (collider.isTrigger() && !filter.triggers)) continue;
        if (const auto impact = firstImpact(moving, direction, reach, *record)) {
            hits.push_back({collider, impact->point, impact->normal, impact->distance});
        }
    }
    // Equal distances are settled by z and then by id. Overlaps rest on this alone, having no
    // reach to tell their hits apart.
    std::ranges::sort(hits, {}, [](const Hit2D& hit) {
        return std::tuple{hit.distance, hit.object().position().z, hit.collider->id()};
    });
    return hits;
}

std::vector<Collider2D*> overlapAll(const Piece& piece, const Filter& filter) {
    std::vector<Collider2D*> colliders;
    for (const Hit2D& hit : castAll(piece, {0, 0}, 0, filter)) colliders.push_back(hit.collider.get());
    return colliders;
}

// The corners are laid out about the origin first, so that the angle, in degrees, turns the box
// about its own centre.
Piece boxPiece(const Rect& box, float angle) {
    Piece piece{.count = 4};
    std::ranges::copy(cornersOf(Rect::around({0, 0}, box.size())), piece.corners.begin());
    return piece.placed(Frame::at(box.centre(), radians(angle)));
}

Collider2D* firstOf(const std::vector<Collider2D*>& colliders) {
    return colliders.empty() ? nullptr : colliders.front();
}

std::optional<Hit2D> firstOf(const std::vector<Hit2D>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

} // namespace

Collider2D* overlapPoint(Vec2 point, const Filter& filter) {
    return firstOf(overlapPointAll(point, filter));
}

std::vector<Collider2D*> overlapPointAll(Vec2 point, const Filter& filter) {
    return overlapAll(pointPiece(point), filter);
}

Collider2D* overlapCircle(Vec2 centre, float radius, const Filter& filter) {
    return firstOf(overlapCircleAll(centre, radius, filter));
}

std::vector<Collider2D*> overlapCircleAll(Vec2 centre, float radius, const Filter& filter) {
    return overlapAll(pointPiece(centre, std::abs(radius)), filter);
}

Collider2D* overlapBox(const Rect& box, float angle, const Filter& filter) {
    return firstOf(overlapBoxAll(box, angle, filter));
}

std::vector<Collider2D*> overlapBoxAll(const Rect& box, float angle, const Filter& filter) {
    return overlapAll(boxPiece(box, angle), filter);
}

std::optional<Hit2D> raycast(Vec2 origin, Vec2 direction, float reach, const Filter& filter) {
    return firstOf(raycastAll(origin, direction, reach, filter));
}

std::vector<Hit2D> raycastAll(Vec2 origin, Vec2 direction, float reach, const Filter& filter) {
    return castAll(pointPiece(origin), direction, reach, filter);
}

std::optional<Hit2D> linecast(Vec2 from, Vec2 to, const Filter& filter) {
    return firstOf(linecastAll(from, to, filter));
}

// The difference serves as the direction, and its length as the reach: from (0, 0) to (3, 4) the
// cast heads along (0.6, 0.8) for 5. Equal ends test a single point.
std::vector<Hit2D> linecastAll(Vec2 from, Vec2 to, const Filter& filter) {
    return raycastAll(from, to - from, distance(from, to), filter);
}

} // namespace fb::physics2d
