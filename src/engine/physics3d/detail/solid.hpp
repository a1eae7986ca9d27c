#pragma once

#include "engine/core/math.hpp"

#include <optional>

namespace fb::physics3d {

/// A sphere, a capsule or a box, described in one way: everything within `radius` of a box-shaped core. A sphere's
/// core is a point, a capsule's a line along its own y axis, and a box has no radius.
struct Solid {
    Vec3 centre{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfSize{0, 0, 0};
    float radius = 0;

    bool isRound() const { return radius > 0 || halfSize == Vec3{0, 0, 0}; }
    Solid placed(Vec3 origin, Quat turn) const { return {origin + turn * centre, turn * rotation, halfSize, radius}; }
    /// Half the size of the upright box around it.
    Vec3 reach() const;
    /// Its least width.
    float thickness() const { return 2 * (radius + std::min({halfSize.x, halfSize.y, halfSize.z})); }
    float volume() const;
    /// The moments of inertia of a unit mass about the outer axes, through the centre.
    Vec3 inertia() const;
    /// The point itself when it lies inside.
    Vec3 closestPoint(Vec3 point) const;
    bool operator==(const Solid&) const = default;
};

/// Where a ray enters a solid.
struct Entry {
    float distance = 0;
    Vec3 normal{0, 0, 0};
};

bool areWithin(const Solid& a, const Solid& b, float distance);
/// Nothing for a ray that starts inside. The direction is a unit vector.
std::optional<Entry> rayEntry(const Solid& solid, Vec3 origin, Vec3 direction);

} // namespace fb::physics3d
