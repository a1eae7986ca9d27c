#pragma once

#include "engine/physics2d/collider.hpp"

namespace fb {

/// Where a cast met a collider. One that starts inside a collider hits it at distance 0.
struct Hit2D {
    Ref<Collider2D> collider;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;

    Object& object() const { return collider->object(); }
};

} // namespace fb

/// Queries see every collider where it stands now, however it got there, and none that is being destroyed.
/// Casts list their hits nearest first. Overlaps list colliders front to back by z, and then as they were made.
namespace fb::physics2d {

/// Which colliders a query looks at: `{.layers = Layer("Tiles")}`.
struct Filter {
    LayerMask layers = physics::defaultLayers();
    bool triggers = true;
};

Collider2D* overlapPoint(Vec2 point, const Filter& filter = {});
std::vector<Collider2D*> overlapPointAll(Vec2 point, const Filter& filter = {});
Collider2D* overlapCircle(Vec2 centre, float radius, const Filter& filter = {});
std::vector<Collider2D*> overlapCircleAll(Vec2 centre, float radius, const Filter& filter = {});
Collider2D* overlapBox(const Rect& box, float angle = 0, const Filter& filter = {});
std::vector<Collider2D*> overlapBoxAll(const Rect& box, float angle = 0, const Filter& filter = {});

// The direction need not be a unit vector. Without a direction or a reach, a cast tests where it starts.
std::optional<Hit2D> raycast(Vec2 origin, Vec2 direction, float reach = physics::unlimited, const Filter& filter = {});
std::vector<Hit2D> raycastAll(Vec2 origin, Vec2 direction, float reach = physics::unlimited, const Filter& filter = {});
std::optional<Hit2D> linecast(Vec2 from, Vec2 to, const Filter& filter = {});
std::vector<Hit2D> linecastAll(Vec2 from, Vec2 to, const Filter& filter = {});

} // namespace fb::physics2d
