/*
 * Builds the ready-made motions on objects. A pose motion picks a Channel and Axes, poseOf() turns
 * them into a Property, and startWith() wraps that in a scheduled ValueTimeline. Curved motions
 * also hand over a plan, which is called only when the motion begins and its real start value is
 * known. Plans therefore capture their options by value, as the caller's arguments are gone by
 * then.
 */
#include "engine/tween/tween.hpp"

#include "engine/tween/detail/routes.hpp"
#include "engine/tween/detail/timeline.hpp"

namespace fb::tween {
namespace {

/// One of the vectors that make up an object's pose.
struct Channel {
    Vec3 (*get)(Object&);
    void (*set)(Object&, Vec3);
};

constexpr Channel worldPosition{[](Object& object) { return object.position(); },
                                [](Object& object, Vec3 value) { object.setPosition(value); }};
constexpr Channel localPosition{[](Object& object) { return object.localPosition(); },
                                [](Object& object, Vec3 value) { object.setLocalPosition(value); }};
// The third component is padding, there so that all channels share one type; it is dropped on
// writing.
constexpr Channel anchoredPosition{[](Object& object) { return Vec3{object.rect().anchoredPosition(), 0}; },
                                   [](Object& object, Vec3 value) { object.rect().setAnchoredPosition(Vec2{value}); }};
constexpr Channel localScale{[](Object& object) { return object.scale(); },
                             [](Object& object, Vec3 value) { object.setScale(value); }};
constexpr Channel worldEuler{[](Object& object) { return toEuler(object.rotation()); },
                             [](Object& object, Vec3 value) { object.setRotation(fromEuler(value)); }};
// Only z carries anything here, so this channel goes with onlyZ.
constexpr Channel worldAngle{[](Object& object) { return Vec3{0, 0, object.angle()}; },
                             [](Object& object, Vec3 value) { object.setAngle(value.z); }};
constexpr Channel localEuler{[](Object& object) { return object.localEuler(); },
                             [](Object& object, Vec3 value) { object.setLocalEuler(value); }};

/// The axes of a channel that a tween writes. It leaves the others to whatever else moves them.
struct Axes {
    int first;
    int count;
};

constexpr Axes onlyX{0, 1};
constexpr Axes onlyY{1, 1};
constexpr Axes onlyZ{2, 1};
constexpr Axes flat{0, 2};
constexpr Axes all{0, 3};

// Packs the chosen axes to the front: onlyY of (3, 7, 1) reads as (7, 0, 0), and writing puts the
// first component back into y. The functions hold the channel by reference, so it must outlive the
// tween, as the constants above do.
Property poseOf(ObjectArg target, const Channel& channel, Axes axes) {
    const auto get = [&channel, axes](Object& object) {
        const Vec3 whole = channel.get(object);
        Vec3 part{0};
        for (int axis = 0; axis < axes.count; ++axis) part[axis] = whole[axes.first + axis];
        return part;
    };
    const auto set = [&channel, axes](Object& object, Vec3 part) {
        // The other axes are read again at each write, so that changes made to them meanwhile are
        // kept.
        Vec3 whole = axes.count == all.count ? part : channel.get(object);
        for (int axis = 0; axis < axes.count; ++axis) whole[axes.first + axis] = part[axis];
        channel.set(object, whole);
    };
    return property<Vec3>(Ref(target.get()), get, set);
}

template <class SetUp>
Tween startWith(Property property, Vec4 to, float duration, SetUp setUp) {
    // Without a target the result is an empty handle, and options chained onto it do nothing.
    if (!property.target.subject) return {};
    const auto timeline = std::make_shared<ValueTimeline>(std::move(property), to, duration);
    // Runs before scheduling, so the timeline is fully set up by its first step. Options chained
    // by the caller still count, as start values are not read until then.
    setUp(*timeline);
    schedule(timeline);
    return Tween(timeline);
}

template <class T>
Tween slide(ObjectArg target, const Channel& channel, Axes axes, T to, float duration) {
    return start(poseOf(target, channel, axes), pack(to), duration);
}

// With Turn::Shortest, going from 350 to 10 runs as -10 to 10, a turn of 20. Otherwise the numbers
// are followed as they are, back through 340.
Tween spin(Property angles, Vec4 to, float duration, Turn turn) {
    return startWith(std::move(angles), to, duration,
                     [&](ValueTimeline& timeline) { timeline.shortestTurn = turn == Turn::Shortest; });
}

template <class Plan>
Tween follow(Property property, Vec4 to, float duration, Plan plan) {
    return startWith(std::move(property), to, duration,
                     [&](ValueTimeline& timeline) { timeline.planRoute = std::move(plan); });
}

// A relative change of zero makes the end equal to the start, so the last step writes the resting
// value back exactly. Without relative() the property would end at a literal 0. Linear replaces
// the OutQuad that a ValueTimeline starts with, leaving the pace to the route.
template <class Plan>
Tween leaveAndReturn(Property property, float duration, Plan plan) {
    return follow(std::move(property), Vec4{0}, duration, std::move(plan)).relative().ease(Ease::Linear);
}

Tween punch(Property property, Vec3 amount, float duration, const PunchOptions& options) {
    return leaveAndReturn(std::move(property), duration,
                          [=](Vec4 rest, Vec4) { return routes::punch(rest, amount, duration, options); });
}

Tween shake(Property property, float duration, const ShakeOptions& options) {
    return leaveAndReturn(std::move(property), duration,
                          [=](Vec4 rest, Vec4) { return routes::shake(rest, duration, options); });
}

} // namespace

Tween start(Property property, Vec4 to, float duration) {
    return startWith(std::move(property), to, duration, [](ValueTimeline&) {});
}

Tween move(ObjectArg target, Vec3 to, float duration) {
    return slide(target, worldPosition, all, to, duration);
}

Tween move(ObjectArg target, Vec2 to, float duration) {
    return slide(target, worldPosition, flat, to, duration);
}

Tween moveX(ObjectArg target, float to, float duration) {
    return slide(target, worldPosition, onlyX, to, duration);
}

Tween moveY(ObjectArg target, float to, float duration) {
    return slide(target, worldPosition, onlyY, to, duration);
}

Tween localMove(ObjectArg target, Vec3 to, float duration) {
    return slide(target, localPosition, all, to, duration);
}

Tween localMove(ObjectArg target, Vec2 to, float duration) {
    return slide(target, localPosition, flat, to, duration);
}

Tween localMoveX(ObjectArg target, float to, float duration) {
    return slide(target, localPosition, onlyX, to, duration);
}

Tween localMoveY(ObjectArg target, float to, float duration) {
    return slide(target, localPosition, onlyY, to, duration);
}

Tween anchoredMove(ObjectArg target, Vec2 to, float duration) {
    return slide(target, anchoredPosition, flat, to, duration);
}

Tween anchoredMoveX(ObjectArg target, float to, float duration) {
    return slide(target, anchoredPosition, onlyX, to, duration);
}

Tween anchoredMoveY(ObjectArg target, float to, float duration) {
    return slide(target, anchoredPosition, onlyY, to, duration);
}

Tween scale(ObjectArg target, float to, float duration) {
    // pack() spreads the one number over all components, which scales the three axes alike.
    return slide(target, localScale, all, to, duration);
}

Tween scale(ObjectArg target, Vec2 to, float duration) {
    return slide(target, localScale, flat, to, duration);
}

Tween scale(ObjectArg target, Vec3 to, float duration) {
    return slide(target, localScale, all, to, duration);
}

Tween scaleX(ObjectArg target, float to, float duration) {
    return slide(target, localScale, onlyX, to, duration);
}

Tween scaleY(ObjectArg target, float to, float duration) {
    return slide(target, localScale, onlyY, to, duration);
}

Tween rotate(ObjectArg target, float angle, float duration, Turn turn) {
    return spin(poseOf(target, worldAngle, onlyZ), pack(angle), duration, turn);
}

Tween rotate(ObjectArg target, Vec3 euler, float duration, Turn turn) {
    return spin(poseOf(target, worldEuler, all), pack(euler), duration, turn);
}

Tween localRotate(ObjectArg target, float angle, float duration, Turn turn) {
    return spin(poseOf(target, localEuler, onlyZ), pack(angle), duration, turn);
}

Tween localRotate(ObjectArg target, Vec3 euler, float duration, Turn turn) {
    return spin(poseOf(target, localEuler, all), pack(euler), duration, turn);
}

Tween jump(ObjectArg target, Vec3 to, float duration, const JumpOptions& options) {
    const auto plan = [options](Vec4 start, Vec4 end) { return routes::jump(start, end, options); };
    // Refers to one of the constants, not to a copy, as poseOf() keeps the reference.
    const Channel& position = options.local ? localPosition : worldPosition;
    return follow(poseOf(target, position, all), pack(to), duration, plan).ease(Ease::Linear);
}

Tween path(ObjectArg target, std::vector<Vec3> points, float duration, const PathOptions& options) {
    if (points.empty()) return {};
    const auto plan = [points, options](Vec4 start, Vec4) {
        // Copied, because the plan can be called again when the timeline has to forget its start.
        std::vector<Vec3> whole = points;
        // The route has to begin where the object is. From (0, 0, 0), the points (1, 0, 0) and (2,
        // 0, 0) become three; from (1, 0, 0) they stay two, which avoids a stretch of no length.
        if (Vec3{start} != whole.front()) whole.insert(whole.begin(), Vec3{start});
        return routes::path(std::move(whole), options.smooth);
    };
    const Channel& position = options.local ? localPosition : worldPosition;
    return follow(poseOf(target, position, all), pack(points.back()), duration, plan);
}

Tween punchScale(ObjectArg target, Vec3 amount, float duration, const PunchOptions& options) {
    return punch(poseOf(target, localScale, all), amount, duration, options);
}

Tween punchScale(ObjectArg target, float amount, float duration, const PunchOptions& options) {
    return punchScale(target, Vec3{amount}, duration, options);
}

Tween punchPosition(ObjectArg target, Vec3 amount, float duration, const PunchOptions& options) {
    return punch(poseOf(target, localPosition, all), amount, duration, options);
}

Tween punchAngle(ObjectArg target, float amount, float duration, const PunchOptions& options) {
    // The amount goes into every component because onlyZ packs the angle into the first one; given
    // in z alone it would have no effect.
    return punch(poseOf(target, localEuler, onlyZ), Vec3{amount}, duration, options);
}

Tween shakePosition(ObjectArg target, float duration, const ShakeOptions& options) {
    return shake(poseOf(target, localPosition, all), duration, options);
}

// The wait is the timeline's duration, not its delay, so the action runs on completion. An empty
// owner counts as gone from the start: the action is then not even stored, and the call never
// happens.
Tween call(Target owner, float delay, Action action) {
    const auto timeline = std::make_shared<Timeline>(delay);
    timeline->owner = owner.subject;
    schedule(timeline);
    return Tween(timeline).onComplete(std::move(action));
}

// Starts with no length and grows as parts are added. Add them before the next frame's step, since
// an empty sequence completes at once and is dropped. With an empty target the sequence never
// runs, and neither do its parts, which no longer run by themselves once inserted.
Sequence sequence(Target target) {
    const auto timeline = std::make_shared<SequenceTimeline>();
    timeline->target = target;
    timeline->targeted = true;
    schedule(timeline);
    return Sequence(timeline);
}

} // namespace fb::tween
