/*
 * Turns an object's place in the scene into a flat position and right vector, and writes such a
 * place back. Reading multiplies the local up by the parent's axes, and writing solves the same
 * relation through the inverse of those axes, so both sides must keep one convention for up.
 */
#include "engine/physics2d/detail/pose.hpp"

#include <glm/matrix.hpp>

#include <optional>

namespace fb::physics2d {
namespace {

glm::mat2 parentAxes(const Object& object) {
    return object.parent() ? glm::mat2(object.parent()->worldMatrix()) : glm::mat2(1);
}

std::optional<Vec2> inParent(const Object& object, Vec2 worldVector) {
    const glm::mat2 axes = parentAxes(object);
    // Written as a negated comparison so that a NaN determinant is refused along with a flat one.
    if (!(std::abs(glm::determinant(axes)) > 1e-14f)) return std::nullopt;
    return glm::inverse(axes) * worldVector;
}

Vec2 localUp(const Object& object) {
    return object.localRotation() * Vec3{0, 1, 0};
}

} // namespace

Frame frameOf(const Object& object) {
    const Vec2 up = parentAxes(object) * localUp(object);
    const float size = length(up);
    return {object.position(), size > 0 && std::isfinite(size) ? -perpendicular(up) / size : Vec2{1, 0}};
}

Mapping mappingInto(const Frame& frame, const Object& object, Vec2 offset) {
    const Mat4& matrix = object.worldMatrix();
    Mapping mapping{frame.unturn(matrix[0]), frame.unturn(matrix[1]), frame.toLocal(matrix[3])};
    // The offset goes through the axes and the unshifted origin, so both must be set before this.
    mapping.origin = mapping(offset);
    return mapping;
}

bool areAlike(const Mapping& a, const Mapping& b, Vec2 place) {
    const float axisTolerance = 1e-5f * a.largestScale();
    // Grows with distance, as float rounding does: 999 units out with a zero origin it is 0.002.
    const float originTolerance = 2e-6f * (1 + length(place) + length(a.origin));
    return distance(a.xAxis, b.xAxis) <= axisTolerance && distance(a.yAxis, b.yAxis) <= axisTolerance &&
           distance(a.origin, b.origin) <= originTolerance;
}

void putAt(Object& object, Vec2 point) {
    if (!object.parent()) return;
    const Vec2 base = object.parent()->toWorld(Vec3{0, 0, object.localPosition().z});
    if (const auto local = inParent(object, point - base)) object.setLocalPosition(*local);
}

void turnTo(Object& object, Vec2 right) {
    const auto wantedUp = inParent(object, perpendicular(right));
    if (!wantedUp) return;
    const Vec2 up = localUp(object);
    const float turn = degrees(std::atan2(cross(up, *wantedUp), dot(up, *wantedUp)));
    // Seen from behind, a growing local angle turns the other way on the plane, so the sign flips.
    const bool showsItsBack = (object.localRotation() * Vec3{0, 0, 1}).z < 0;
    object.setLocalAngle(deltaAngle(0, object.localAngle() + (showsItsBack ? -turn : turn)));
}

} // namespace fb::physics2d
