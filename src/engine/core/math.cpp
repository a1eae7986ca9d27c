/*
 * Implements the vector, angle and rotation helpers. Angles come and go in degrees and become
 * radians only around the trigonometric and glm calls.
 */
#include "engine/core/math.hpp"

#include <glm/gtc/quaternion.hpp>

namespace fb {
namespace {

constexpr float tiny = 1e-6f;

template <class Vector>
Vector unitOrZero(const Vector& vector) {
    const float size = length(vector);
    // Dividing by a length near zero would give huge or undefined components.
    return size > tiny ? vector / size : Vector{0};
}

template <class Vector>
Vector stepTowards(const Vector& from, const Vector& to, float step) {
    // Lands exactly on the target instead of overshooting: from 9 towards 10 by 3 gives 10.
    return distance(from, to) <= step ? to : from + unitOrZero(to - from) * step;
}

} // namespace

float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float moveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}

Vec2 moveTowards(Vec2 from, Vec2 to, float step) {
    return stepTowards(from, to, step);
}

float repeat(float value, float period) {
    if (period <= 0) return 0;
    // Flooring keeps negatives in range: -30 with period 360 gives -30 + 360 = 330.
    const float rest = value - std::floor(value / period) * period;
    // Rounding can make the rest equal the period, as for a tiny negative value; that counts as 0.
    return rest >= 0 && rest < period ? rest : 0;
}

float pingPong(float value, float length) {
    // With length 3, a value of 4 gives 3 - |4 - 3| = 2, on the way back down.
    return length - std::abs(repeat(value, 2 * length) - length);
}

float deltaAngle(float from, float to) {
    // From 350 to 10, -340 repeats to 20; from 10 to 350, 340 becomes -20. A half turn stays 180.
    const float turn = repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int roundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

Vec2 normalized(Vec2 vector) {
    return unitOrZero(vector);
}
Vec3 normalized(Vec3 vector) {
    return unitOrZero(vector);
}
Vec2 clampLength(Vec2 vector, float most) {
    return length(vector) > most ? normalized(vector) * most : vector;
}
Vec2 direction(float angle) {
    return {std::cos(radians(angle)), std::sin(radians(angle))};
}
float angleOf(Vec2 vector) {
    return degrees(std::atan2(vector.y, vector.x));
}

Vec2 rotated(Vec2 vector, float angle) {
    const Vec2 axis = direction(angle);
    return axis * vector.x + perpendicular(axis) * vector.y;
}

Vec2 closestOnSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float squared = dot(along, along);
    // `lerp` clamps the fraction, so points beyond either end give that end. A segment of no
    // length gives `from`.
    return squared > 0 ? lerp(from, to, dot(point - from, along) / squared) : from;
}

Quat aboutAxis(Vec3 axis, float angle) {
    return glm::angleAxis(radians(angle), normalized(axis));
}

Quat fromEuler(Vec3 angles) {
    const Quat roll = aboutAxis({0, 0, 1}, angles.z);
    if (angles.x == 0 && angles.y == 0) return roll;
    // The rightmost factor turns first: z, then x, then y.
    return aboutAxis({0, 1, 0}, angles.y) * aboutAxis({1, 0, 0}, angles.x) * roll;
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding may push the sine just past 1, where `asin` has no result.
    const float sinPitch = std::clamp(-m[2][1], -1.f, 1.f);
    // Here yaw and roll turn about the same line, so yaw takes the whole turn and roll is 0.
    const bool lookingStraightUpOrDown = std::abs(sinPitch) > 1 - tiny;
    const float yaw = lookingStraightUpOrDown ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float roll = lookingStraightUpOrDown ? 0 : std::atan2(m[0][1], m[1][1]);
    return {repeat(degrees(std::asin(sinPitch)), 360), repeat(degrees(yaw), 360), repeat(degrees(roll), 360)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 ahead = normalized(forward);
    if (ahead == Vec3{0}) return noRotation;
    Vec3 right = normalized(glm::cross(up, ahead));
    // The cross product vanishes when `up` lies along `forward`; the axis chosen instead is one
    // that `ahead` is not parallel to.
    if (right == Vec3{0}) right = std::abs(ahead.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 0, 1};
    return glm::normalize(glm::quat_cast(glm::mat3{right, glm::cross(ahead, right), ahead}));
}

Quat slerp(Quat from, Quat to, float t) {
    return glm::slerp(from, to, clamp01(t));
}

} // namespace fb
