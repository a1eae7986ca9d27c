#pragma once

#include "engine/core/object.hpp"

#include <concepts>

namespace fb {

/// Somewhere to put a finger: `atScreen(540, 960)`, `atWorld(point)`, or the middle of an object, which may be given
/// as itself, by a component or a handle, or by name. It is worked out at once, and does not follow the object.
struct Spot {
    explicit Spot(Vec2 screenPoint) : point(screenPoint) {}
    explicit Spot(ObjectArg object);
    template <std::convertible_to<ObjectArg> T>
    Spot(T&& object) : Spot(ObjectArg(object)) {}
    /// Throws unless `findShown` finds the name.
    Spot(const std::string& name);
    Spot(const char* name) : Spot(std::string(name)) {}

    /// Moved by so many pixels, with y up.
    Spot operator+(Vec2 offset) const { return Spot(point + offset); }

    Vec2 point;
};

/// Pixels of the design screen, with y up.
inline Spot atScreen(Vec2 point) {
    return Spot(point);
}
inline Spot atScreen(float x, float y) {
    return Spot(Vec2{x, y});
}
/// A point of the world, as the main camera shows it.
Spot atWorld(Vec3 point);
inline Spot atWorld(Vec2 point) {
    return atWorld(Vec3{point, 0});
}
inline Spot atWorld(float x, float y) {
    return atWorld(Vec2{x, y});
}

/// The object on the screen that has this name or, failing that, shows this text; null if there is none. Of several,
/// one that a finger can reach is preferred.
Object* findShown(std::string_view name);

/// Whether a finger on the object's middle would land on it, and not on a panel above it or a disabled control.
bool isReachable(Object& object);

/// The text that the object itself shows, or null.
const std::string* textOf(const Object& object);

} // namespace fb
