#pragma once

#include "engine/physics3d/collider.hpp"

#include <optional>

namespace fb {

struct Hit3D {
    Ref<Collider3D> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;

    Object& object() const { return collider->object(); }
};

} // namespace fb

/// Queries see every collider where it stands now, however it got there, and none that is being destroyed.
namespace fb::physics3d {

/// Which colliders a query looks at: `{.layers = Layer("Pieces")}`.
struct Filter {
    LayerMask layers = physics::defaultLayers();
    bool triggers = true;
};

/// A ray passes out of any collider that it starts in. Its direction need not be a unit vector.
std::optional<Hit3D> raycast(const Ray& ray, float reach = physics::unlimited, const Filter& filter = {});
/// Nearest first.
std::vector<Hit3D> raycastAll(const Ray& ray, float reach = physics::unlimited, const Filter& filter = {});
/// In the order in which the colliders were made.
std::vector<Collider3D*> overlapSphere(Vec3 centre, float radius, const Filter& filter = {});

} // namespace fb::physics3d
