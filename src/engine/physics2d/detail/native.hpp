#pragma once

#include "engine/physics2d/detail/geometry.hpp"

#include <box2d/box2d.h>

namespace fb::physics2d {

inline b2Vec2 toNative(Vec2 vector) {
    return {vector.x, vector.y};
}

inline b2AABB toNative(const Rect& area) {
    return {toNative(area.min), toNative(area.max)};
}

inline Vec2 fromNative(b2Vec2 vector) {
    return {vector.x, vector.y};
}

inline Frame frameOf(const b2Body& body) {
    return {fromNative(body.GetPosition()), fromNative(body.GetTransform().q.GetXAxis())};
}

/// The angle that points the same way as `angle` and lies within half a turn of `reference`, all in radians.
inline float nearestTurn(float angle, float reference) {
    return reference + std::remainder(angle - reference, 2 * pi);
}

} // namespace fb::physics2d
