#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

// X runs right, y up and z into the screen. Angles are in degrees, anticlockwise about z.
namespace fb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

using glm::distance;
using glm::dot;
using glm::length;

inline constexpr float pi = 3.14159265358979f;
inline const Quat noRotation{1, 0, 0, 0};

constexpr float radians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float degrees(float radians) {
    return radians * (180 / pi);
}
constexpr float clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Blends two values, with `t` held within 0 to 1.
template <class T>
T lerp(const T& from, const T& to, float t) {
    return from + (to - from) * clamp01(t);
}
/// Where `value` lies between two others, from 0 to 1.
float inverseLerp(float from, float to, float value);
float moveTowards(float from, float to, float step);
Vec2 moveTowards(Vec2 from, Vec2 to, float step);
/// The floored remainder: from 0 up to `period`, also for a negative value.
float repeat(float value, float period);
float pingPong(float value, float length);
/// The shortest turn between two angles, from -180 to 180.
float deltaAngle(float from, float to);
/// Rounds halves to the even neighbour.
int roundToInt(float value);

/// A unit vector, or zero for a vector too short to have a direction.
Vec2 normalized(Vec2 vector);
Vec3 normalized(Vec3 vector);
Vec2 clampLength(Vec2 vector, float most);
inline float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline Vec3 cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline Vec2 perpendicular(Vec2 vector) {
    return {-vector.y, vector.x};
}
/// The unit vector at an angle from the x axis, and the reverse.
Vec2 direction(float angle);
float angleOf(Vec2 vector);
Vec2 rotated(Vec2 vector, float angle);
Vec2 closestOnSegment(Vec2 point, Vec2 from, Vec2 to);

/// Euler angles turn about z, then x, then y. `toEuler` gives each from 0 up to 360.
Quat fromEuler(Vec3 angles);
Vec3 toEuler(Quat rotation);
Quat aboutAxis(Vec3 axis, float angle);
/// The rotation that points +z along `forward`.
Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
Quat slerp(Quat from, Quat to, float t);

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect grown(float margin) const { return {min - margin, max + margin}; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 at(float distance) const { return origin + direction * distance; }
};

} // namespace fb
