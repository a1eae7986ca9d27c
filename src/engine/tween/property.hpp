#pragma once

#include "engine/core/object.hpp"
#include "engine/tween/handle.hpp"

#include <functional>

// What the shortcuts in tween.hpp are made from.
namespace fb::tween {

/// What a tween works on: an object, or one of its components.
struct Target {
    Target() = default;
    Target(Object& target) : object(target), subject(target) {}
    Target(const Component& target) : object(target.object()), subject(target) {}
    template <class T>
    Target(T* target) : Target(target ? Target(*target) : Target()) {}
    template <class T>
    Target(const Ref<T>& target) : Target(target.get()) {}

    Ref<Object> object;
    Ref<const Tracked> subject;
};

/// Any value of up to four numbers. Its functions are only called while the target lives.
struct Property {
    Target target;
    std::function<Vec4()> read;
    std::function<void(Vec4)> write;
};

template <class T>
Vec4 pack(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return Vec4{static_cast<float>(value)};
    } else if constexpr (std::same_as<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else {
        Vec4 packed{0};
        for (int axis = 0; axis < T::length(); ++axis) packed[axis] = value[axis];
        return packed;
    }
}

template <class T>
T unpack(Vec4 packed) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::lround(packed.x));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return packed.x;
    } else if constexpr (std::same_as<T, Color>) {
        return {packed.x, packed.y, packed.z, packed.w};
    } else {
        return T(packed);
    }
}

/// A handle to a thing that is given by reference, pointer or handle.
template <class T>
Ref<T> handleTo(T& thing) {
    return thing;
}
template <class T>
Ref<T> handleTo(T* thing) {
    return thing;
}
template <class T>
Ref<T> handleTo(Ref<T> thing) {
    return thing;
}

/// The value that `get(thing)` reads and `set(thing, value)` writes.
template <class T, class Thing, class Get, class Set>
Property property(Ref<Thing> thing, Get get, Set set) {
    return {thing, [thing, get] { return pack(T(get(*thing))); },
            [thing, set](Vec4 value) { set(*thing, unpack<T>(value)); }};
}

/// The colour of a thing that keeps it in a field, or behind a getter and a setter.
template <class Thing>
Color colorOf(const Thing& thing) {
    if constexpr (requires { thing.color(); }) {
        return thing.color();
    } else {
        return thing.color;
    }
}

template <class Thing>
void setColorOf(Thing& thing, Color color) {
    if constexpr (requires { thing.setColor(color); }) {
        thing.setColor(color);
    } else {
        thing.color = color;
    }
}

/// The opacity of a thing that has an alpha of its own, or else that of its colour.
template <class Thing>
float alphaOf(const Thing& thing) {
    if constexpr (requires { thing.alpha(); }) {
        return thing.alpha();
    } else {
        return colorOf(thing).a;
    }
}

template <class Thing>
void setAlphaOf(Thing& thing, float alpha) {
    if constexpr (requires { thing.setAlpha(alpha); }) {
        thing.setAlpha(alpha);
    } else {
        setColorOf(thing, colorOf(thing).withAlpha(alpha));
    }
}

Tween start(Property property, Vec4 to, float duration);

} // namespace fb::tween
