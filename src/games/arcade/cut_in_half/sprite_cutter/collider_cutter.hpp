#pragma once

#include "engine/physics2d/collider.hpp"
#include "games/arcade/cut_in_half/sprite_cutter/shape_cutter.hpp"

namespace fb::cut_in_half {

/// A polygon collider that is yet to be made.
struct PolygonColliderParametersRepresentation {
    /// Takes everything but the outline.
    void CopyParametersFrom(const Collider2D& collider);
    void PasteTo(PolygonCollider& collider) const;

    std::vector<Outline> paths;
    Vec2 offset{0};
    bool isTrigger = false;
    PhysicsMaterial sharedMaterial;
    bool enabled = true;
};

using ColliderList = std::vector<PolygonColliderParametersRepresentation>;

/// A collider's outlines in its own space, without its offset.
namespace ColliderPathsCreator {

inline unsigned circleColliderSides = 64;

std::vector<Outline> GetPolygonColliderPathsFrom(const Collider2D& collider);
std::vector<Outline> CreatePolygonColliderPathsFromCircle(const CircleCollider& circle);
std::vector<Outline> CreatePolygonColliderPathsFromBox(const BoxCollider& box);

} // namespace ColliderPathsCreator

namespace FlatConvexCollidersCutter {

struct CutResult {
    ColliderList firstSideColliderRepresentations;
    ColliderList secondSideColliderRepresentations;

    bool DidNotCut() const {
        return firstSideColliderRepresentations.empty() || secondSideColliderRepresentations.empty();
    }
};

CutResult Cut(Vec2 lineStart, Vec2 lineEnd, const std::vector<Collider2D*>& colliders);

} // namespace FlatConvexCollidersCutter

/// The object's own 2D colliders, apart from those that are being removed.
std::vector<Collider2D*> collidersOf(const Object& object);

} // namespace fb::cut_in_half
