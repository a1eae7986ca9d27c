/*
 * Turns 2D colliders into plain outlines, cuts those, and keeps the results as descriptions from
 * which polygon colliders can be made later. Cut asks for the outlines of each collider, has
 * ShapeCutter split them and files the parts under the first or second side, with the settings of
 * the collider they came from. No scene object is changed here, so a cut can still be given up.
 */
#include "games/arcade/cut_in_half/sprite_cutter/collider_cutter.hpp"

#include "engine/core/object.hpp"

namespace fb::cut_in_half {

// The settings listed here and in PasteTo must match, or a half loses what its source had. The
// paths are left alone.
void PolygonColliderParametersRepresentation::CopyParametersFrom(const Collider2D& collider) {
    isTrigger = collider.isTrigger();
    offset = collider.offset();
    sharedMaterial = collider.material();
    enabled = collider.enabled();
}

void PolygonColliderParametersRepresentation::PasteTo(PolygonCollider& collider) const {
    collider.setPaths(paths);
    collider.setTrigger(isTrigger);
    collider.setOffset(offset);
    collider.setMaterial(sharedMaterial);
    collider.setEnabled(enabled);
}

std::vector<Outline> ColliderPathsCreator::GetPolygonColliderPathsFrom(const Collider2D& collider) {
    if (const auto* polygon = dynamic_cast<const PolygonCollider*>(&collider)) return polygon->paths();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) return CreatePolygonColliderPathsFromBox(*box);
    if (const auto* circle = dynamic_cast<const CircleCollider*>(&collider)) {
        return CreatePolygonColliderPathsFromCircle(*circle);
    }
    // A polyline encloses no area, so it adds nothing to either side.
    if (dynamic_cast<const PolylineCollider*>(&collider)) return {};
    throw CutError("Unrecognized Collider2D in gameObject " + collider.object().name());
}

std::vector<Outline> ColliderPathsCreator::CreatePolygonColliderPathsFromCircle(const CircleCollider& circle) {
    // Fewer than 3 corners would enclose nothing. With 64 corners a step is 5.625 degrees, and the
    // last point stops short of the first.
    const unsigned corners = std::max(circleColliderSides, 3u);
    Outline rim;
    for (unsigned i = 0; i < corners; ++i) rim.push_back(direction(360.f * i / corners) * circle.radius());
    return {rim};
}

std::vector<Outline> ColliderPathsCreator::CreatePolygonColliderPathsFromBox(const BoxCollider& box) {
    const Vec2 half = box.size() / 2.f;
    return {Outline{{-half.x, half.y}, half, {half.x, -half.y}, -half}};
}

FlatConvexCollidersCutter::CutResult FlatConvexCollidersCutter::Cut(Vec2 lineStart, Vec2 lineEnd,
                                                                    const std::vector<Collider2D*>& colliders) {
    CutResult result;
    for (const Collider2D* collider : colliders) {
        const auto keep = [collider](ColliderList& side, const Outline& points) {
            // An outline that lies wholly on one side leaves the other side empty, and no collider
            // is made for that.
            if (points.empty()) return;
            side.push_back({.paths = {points}});
            side.back().CopyParametersFrom(*collider);
        };
        for (const Outline& path : ColliderPathsCreator::GetPolygonColliderPathsFrom(*collider)) {
            const auto [first, second] = ShapeCutter::CutShapeIntoTwo(lineStart, lineEnd, path);
            // A real outline with nothing on either side means that a crossing was not finite. The
            // whole cut is then dropped, including the parts already collected.
            if (!path.empty() && first.empty() && second.empty()) return {};
            keep(result.firstSideColliderRepresentations, first);
            keep(result.secondSideColliderRepresentations, second);
        }
    }
    return result;
}

std::vector<Collider2D*> collidersOf(const Object& object) {
    std::vector<Collider2D*> own = object.allInChildren<Collider2D>();
    // The search covers children as well, so their colliders are dropped by comparing owners.
    // Leaving out the doomed ones lets a caller see just the new colliders right after a
    // replacement.
    std::erase_if(own,
                  [&](const Collider2D* collider) { return &collider->object() != &object || collider->isDoomed(); });
    return own;
}

} // namespace fb::cut_in_half
