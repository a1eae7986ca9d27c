#pragma once

#include "engine/core/object.hpp"

/// Small things that the 2D and the 3D simulation both need.
namespace fb::physics {

inline constexpr float lightestMass = 1e-4f;

/// A value that a solver can take: 0 in place of what is not a number, and never so large as to overflow.
inline float tame(float value) {
    constexpr float largest = 1e9f;
    return std::isnan(value) ? 0 : std::clamp(value, -largest, largest);
}
inline Vec2 tame(Vec2 vector) {
    return {tame(vector.x), tame(vector.y)};
}
inline Vec3 tame(Vec3 vector) {
    return {tame(vector.x), tame(vector.y), tame(vector.z)};
}

inline int depthOf(const Object& object) {
    return object.parent() ? 1 + depthOf(*object.parent()) : 0;
}

/// The nearest enabled body on the object or above it.
template <class Body>
Body* bodyAbove(const Object& start) {
    for (const Object* object = &start; object; object = object->parent()) {
        if (Body* body = object->get<Body>(); body && body->enabled()) return body;
    }
    return nullptr;
}

} // namespace fb::physics
