#pragma once

#include "engine/tween/handle.hpp"
#include "engine/tween/property.hpp"

#include <vector>

namespace fb {

/// Whether a rotation takes the short way round, or runs through every degree between the two numbers.
enum class Turn { Shortest, Full };

} // namespace fb

/// Each function starts a motion towards a value over a duration in seconds, and returns its `Tween`. Targets are
/// given by reference, pointer or `Ref`; an empty one starts nothing. Tweens on one value coexist, and the later wins.
namespace fb::tween {

// A Vec2 leaves z as it is.
Tween move(ObjectArg target, Vec3 to, float duration);
Tween move(ObjectArg target, Vec2 to, float duration);
Tween moveX(ObjectArg target, float to, float duration);
Tween moveY(ObjectArg target, float to, float duration);
Tween localMove(ObjectArg target, Vec3 to, float duration);
Tween localMove(ObjectArg target, Vec2 to, float duration);
Tween localMoveX(ObjectArg target, float to, float duration);
Tween localMoveY(ObjectArg target, float to, float duration);

Tween anchoredMove(ObjectArg target, Vec2 to, float duration);
Tween anchoredMoveX(ObjectArg target, float to, float duration);
Tween anchoredMoveY(ObjectArg target, float to, float duration);

Tween scale(ObjectArg target, float to, float duration);
Tween scale(ObjectArg target, Vec2 to, float duration);
Tween scale(ObjectArg target, Vec3 to, float duration);
Tween scaleX(ObjectArg target, float to, float duration);
Tween scaleY(ObjectArg target, float to, float duration);

// A single angle is about z. With `relative()` or `from(value)` the turn is always full.
Tween rotate(ObjectArg target, float angle, float duration, Turn turn = Turn::Shortest);
Tween rotate(ObjectArg target, Vec3 euler, float duration, Turn turn = Turn::Shortest);
Tween localRotate(ObjectArg target, float angle, float duration, Turn turn = Turn::Shortest);
Tween localRotate(ObjectArg target, Vec3 euler, float duration, Turn turn = Turn::Shortest);

struct JumpOptions {
    /// Above the straight line between the two ends.
    float height = 1;
    int jumps = 1;
    bool local = false;
};
/// Moves in arcs, at a steady pace unless it is eased.
Tween jump(ObjectArg target, Vec3 to, float duration, const JumpOptions& options = {});

struct PathOptions {
    /// Curves through the points, in place of running straight from one to the next.
    bool smooth = true;
    bool local = false;
};
/// Moves from where the object is through the points. Equal progress covers equal distance.
Tween path(ObjectArg target, std::vector<Vec3> points, float duration, const PathOptions& options = {});

struct PunchOptions {
    /// Swings a second. There are always at least two: out and back.
    int vibrato = 10;
    /// How far it swings to the other side, from 0 to 1.
    float elasticity = 1;
};
// A punch kicks a local value by an amount, and lets it spring back to where it was.
Tween punchScale(ObjectArg target, Vec3 amount, float duration, const PunchOptions& options = {});
Tween punchScale(ObjectArg target, float amount, float duration, const PunchOptions& options = {});
Tween punchPosition(ObjectArg target, Vec3 amount, float duration, const PunchOptions& options = {});
Tween punchAngle(ObjectArg target, float amount, float duration, const PunchOptions& options = {});

struct ShakeOptions {
    float strength = 1;
    /// Jolts a second.
    int vibrato = 10;
    /// By how many degrees each jolt may stray from the opposite of the last.
    float randomness = 90;
    bool fadeOut = true;
    /// The share of the strength along each axis.
    Vec3 axes{1, 1, 0};
};
// A shake jolts a local value about, and ends where it began.
Tween shakePosition(ObjectArg target, float duration, const ShakeOptions& options = {});

/// Any float, int, vector or colour of a component: `tween::to(line, &Line::width, &Line::setWidth, 0.2f, 1)`.
/// The getter and the setter may also be lambdas that take the component first.
template <class Thing, class Get, class Set, class T>
Tween to(Thing&& thing, Get get, Set set, T to, float duration) {
    using Value = std::decay_t<std::invoke_result_t<Get, decltype(*handleTo(thing))>>;
    const auto read = [get](auto& self) { return std::invoke(get, self); };
    const auto write = [set](auto& self, const Value& value) { std::invoke(set, self, value); };
    return start(property<Value>(handleTo(thing), read, write), pack(Value(to)), duration);
}

/// The same for a field: `tween::to(particles, &ParticleSystem::playbackSpeed, 3.5f, 1)`.
template <class Thing, class Value, class Owner>
Tween to(Thing&& thing, Value Owner::* field, const std::type_identity_t<Value>& end, float duration) {
    return to(thing, field, [field](Owner& self, Value value) { self.*field = value; }, end, duration);
}

/// Hands each value between two to `apply`, for as long as the target lives.
template <class T, class Apply>
Tween value(Target target, T from, const std::type_identity_t<T>& to, float duration, Apply apply) {
    const auto write = [apply = std::move(apply)](Vec4 value) mutable { apply(unpack<T>(value)); };
    return start({target, [from] { return pack(from); }, write}, pack(to), duration);
}

template <class Thing>
Tween color(Thing&& thing, Color color, float duration) {
    return to(
        thing, [](auto& self) { return colorOf(self); }, [](auto& self, Color value) { setColorOf(self, value); },
        color, duration);
}

/// Works on anything that has an alpha or a colour.
template <class Thing>
Tween fade(Thing&& thing, float alpha, float duration) {
    return to(
        thing, [](auto& self) { return alphaOf(self); }, [](auto& self, float value) { setAlphaOf(self, value); },
        alpha, duration);
}

template <class Image>
Tween fill(Image&& image, float amount, float duration) {
    return to(
        image, [](auto& self) { return self.fillAmount(); }, [](auto& self, float value) { self.setFillAmount(value); },
        amount, duration);
}

template <class Source>
Tween volume(Source&& source, float volume, float duration) {
    return to(
        source, [](auto& self) { return self.volume(); }, [](auto& self, float value) { self.setVolume(value); },
        volume, duration);
}

template <class Camera>
Tween cameraSize(Camera&& camera, float size, float duration) {
    return to(
        camera, [](auto& self) { return self.size; }, [](auto& self, float value) { self.size = value; }, size,
        duration);
}

/// Moves a 2D body through the physics, so that it pushes things and is stopped by them.
template <class Body>
Tween moveBody(Body&& body, Vec2 point, float duration) {
    return to(
        body, [](auto& self) { return self.position(); }, [](auto& self, Vec2 value) { self.movePosition(value); },
        point, duration);
}

/// Calls an action after a delay, unless the owner is gone by then. Only its handle can kill it.
Tween call(Target owner, float delay, Action action);

Sequence sequence(Target target);

/// Stops every tween on an object and its components, waiting or running, and every sequence that holds one.
void kill(ObjectArg object);
/// Stops only the tweens on this very component or, given an object, only those on its pose.
void killOnly(Target target);
void complete(ObjectArg object);
/// Puts the tweens of an object and its components back to their start values, paused.
void rewind(ObjectArg object);
bool isTweening(ObjectArg object);

} // namespace fb::tween
