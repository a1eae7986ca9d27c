/*
 * Answers distance and ray questions about solids, taking each as a box-shaped core padded by a
 * radius. closestPoint and the tests with a round solid rest on closestOnCore, while two boxes are
 * compared by separating axes. Rays are turned into the solid's own frame, met there by boxEntry
 * or capsuleEntry, and the normal is turned back. Nothing is kept between calls.
 */
#include "engine/physics3d/detail/solid.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace fb::physics3d {
namespace {

// Each round keeps two thirds of the stretch, so 32 rounds leave about 2e-6 of the core's length.
constexpr int searchIterations = 32;
constexpr float parallel = 1e-8f;

Vec3 closestOnCore(const Solid& solid, Vec3 point) {
    const Vec3 local = glm::conjugate(solid.rotation) * (point - solid.centre);
    const Vec3 clamped = glm::clamp(local, -solid.halfSize, solid.halfSize);
    // A point inside comes back untouched instead of being turned there and back, because rayEntry
    // finds a start inside by exact comparison.
    return clamped == local ? point : solid.centre + solid.rotation * clamped;
}

/// The distance to a convex core has a single valley along a line, so narrowing in on it finds the least.
float coreDistance(const Solid& round, const Solid& other) {
    const Vec3 axis = round.rotation * Vec3{0, 1, 0};
    const auto distanceAt = [&](float height) {
        const Vec3 point = round.centre + axis * height;
        return glm::distance(point, closestOnCore(other, point));
    };
    float low = -round.halfSize.y;
    float high = round.halfSize.y;
    // A sphere's core has no length, so the loop is skipped and its centre is measured. With a
    // half height of 1.5, the first round compares heights -0.5 and 0.5 and drops the third beyond
    // the farther one.
    for (int i = 0; i < searchIterations && low < high; ++i) {
        const float third = (high - low) / 3;
        if (distanceAt(low + third) < distanceAt(high - third)) {
            high -= third;
        } else {
            low += third;
        }
    }
    return distanceAt((low + high) / 2);
}

bool boxesWithin(const Solid& a, const Solid& b, float distance) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const auto separates = [&](Vec3 axis) {
        // Parallel edges have a cross product near zero, which names no direction and would decide
        // by rounding alone.
        if (glm::dot(axis, axis) < parallel) return false;
        // Multiplying from the left gives the axis in the box's own frame. The axis is not
        // normalized, so spans and centre distance both carry its length, and the permitted
        // distance has to be scaled to match.
        const float spans = glm::dot(glm::abs(axis * axesA), a.halfSize) + glm::dot(glm::abs(axis * axesB), b.halfSize);
        return std::abs(glm::dot(b.centre - a.centre, axis)) > spans + distance * glm::length(axis);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) return false;
        for (int k = 0; k < 3; ++k) {
            if (separates(glm::cross(axesA[i], axesB[k]))) return false;
        }
    }
    return true;
}

// Keeps the latest entry and the earliest exit over the three pairs of faces. From (-3, 0.5, 0)
// along +x into a half size of 1, x gives entry 2 and exit 4, y and z only check the origin, and
// the normal is (-1, 0, 0).
std::optional<Entry> boxEntry(Vec3 halfSize, Vec3 origin, Vec3 direction) {
    Entry entry{.distance = -1};
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < parallel) {
            if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float facing = direction[axis] > 0 ? -1.f : 1.f;
        const float enters = (facing * halfSize[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-facing * halfSize[axis] - origin[axis]) / direction[axis]);
        if (enters <= entry.distance) continue;
        entry = {.distance = enters};
        entry.normal[axis] = facing;
    }
    // A negative entry means a box behind the origin or around it; an entry past the exit means
    // the ray goes by.
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

/// The entry into a sphere about the origin; with y left out of the ray, into an endless upright cylinder.
std::optional<Entry> roundEntry(float radius, Vec3 origin, Vec3 direction) {
    // The direction may be shorter than a unit, since capsuleEntry flattens it. Dividing by its
    // square keeps distances in terms of the full ray: x speed 0.6 from x = -2 into radius 0.5
    // gives 2.5, which is x = -0.5.
    const float squaredSpeed = glm::dot(direction, direction);
    if (squaredSpeed < parallel) return std::nullopt;
    const float toNearest = -glm::dot(origin, direction) / squaredSpeed;
    const Vec3 nearest = origin + direction * toNearest;
    const float squaredDepth = radius * radius - glm::dot(nearest, nearest);
    if (squaredDepth < 0) return std::nullopt;
    const float distance = toNearest - std::sqrt(squaredDepth / squaredSpeed);
    if (distance < 0) return std::nullopt;
    return Entry{distance, (origin + direction * distance) / radius};
}

std::optional<Entry> capsuleEntry(const Solid& solid, Vec3 origin, Vec3 direction) {
    const Vec3 level{1, 0, 1};
    std::optional<Entry> first = roundEntry(solid.radius, origin * level, direction * level);
    // The endless cylinder counts only between the centres of the caps. A ray along the axis finds
    // no cylinder at all and is left to the caps.
    if (first && std::abs(origin.y + direction.y * first->distance) > solid.halfSize.y) first.reset();
    for (float end : {-solid.halfSize.y, solid.halfSize.y}) {
        const auto cap = roundEntry(solid.radius, origin - Vec3{0, end, 0}, direction);
        if (cap && (!first || cap->distance < first->distance)) first = cap;
    }
    return first;
}

} // namespace

Vec3 Solid::reach() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
}

float Solid::volume() const {
    if (!isRound()) return 8 * halfSize.x * halfSize.y * halfSize.z;
    return std::numbers::pi_v<float> * radius * radius * (4 * radius / 3 + 2 * halfSize.y);
}

Vec3 Solid::inertia() const {
    // The mean squared distance of the mass from the centre, along each of the solid's own axes.
    const Vec3 own = halfSize * halfSize / 3.f + halfSize * radius / 2.f + radius * radius / 5;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 spread = axes[0] * axes[0] * own.x + axes[1] * axes[1] * own.y + axes[2] * axes[2] * own.z;
    // The moment about an axis sums the spread along the other two. A unit cube has 1/12 along
    // each, hence 1/6.
    return {spread.y + spread.z, spread.x + spread.z, spread.x + spread.y};
}

Vec3 Solid::closestPoint(Vec3 point) const {
    const Vec3 core = closestOnCore(*this, point);
    const float distance = glm::distance(point, core);
    // A point on the core has distance 0 and returns early, so the division has no zero to meet.
    return distance <= radius ? point : core + (point - core) * (radius / distance);
}

bool areWithin(const Solid& a, const Solid& b, float distance) {
    if (!a.isRound() && !b.isRound()) return boxesWithin(a, b, distance);
    return (a.isRound() ? coreDistance(a, b) : coreDistance(b, a)) <= a.radius + b.radius + distance;
}

std::optional<Entry> rayEntry(const Solid& solid, Vec3 origin, Vec3 direction) {
    if (solid.closestPoint(origin) == origin) return std::nullopt;
    const Quat inward = glm::conjugate(solid.rotation);
    const Vec3 localOrigin = inward * (origin - solid.centre);
    auto entry = solid.radius > 0 ? capsuleEntry(solid, localOrigin, inward * direction)
                                  : boxEntry(solid.halfSize, localOrigin, inward * direction);
    if (entry) entry->normal = solid.rotation * entry->normal;
    return entry;
}

} // namespace fb::physics3d
