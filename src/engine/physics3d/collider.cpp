/*
 * Works out the world shape of a 3D collider and keeps the physics space informed of it. `solid`
 * reads the scale from the object's matrix, has the subclass build its shape at that scale about
 * the origin, and then moves and turns the result into place. Nothing is cached here, so each call
 * reflects the object's present pose.
 */
#include "engine/physics3d/collider.hpp"

#include "engine/physics/stepping.hpp"
#include "engine/physics3d/detail/space.hpp"

namespace fb {

using physics3d::Solid;
using physics3d::space;

namespace {

/// Taken from the matrix where it can be, since a mirror above the object reverses the turns below it.
Quat orientationOf(const Object& object) {
    const Vec3 x = object.worldMatrix()[0];
    const Vec3 y = object.worldMatrix()[1];
    const Vec3 z = cross(x, y);
    // Axes that are flattened or parallel span no plane to take a rotation from. The negated test
    // also catches values that are not numbers.
    if (!(dot(z, z) > 1e-24f)) return object.rotation();
    const Vec3 up = glm::normalize(y);
    const Vec3 forward = glm::normalize(z);
    // Rebuilding x from the other two gives a right-handed, square set of axes even under a mirror
    // or a skew, as the conversion to a quaternion requires.
    return glm::normalize(glm::quat_cast(glm::mat3(cross(up, forward), up, forward)));
}

} // namespace

Body3D* Collider3D::body() const {
    return physics::bodyAbove<Body3D>(object());
}

Solid Collider3D::solid() const {
    const glm::mat3 axes(object().worldMatrix());
    // Lengths of columns lose their sign, so a mirrored axis such as (0, -2, 0) counts as a scale
    // of 2.
    const Vec3 scale = physics::tame(Vec3{length(axes[0]), length(axes[1]), length(axes[2])});
    return scaled(scale).placed(physics::tame(object().toWorld(localCentre())), orientationOf(object()));
}

Vec3 Collider3D::closestPoint(Vec3 point) const {
    return solid().closestPoint(point);
}

void Collider3D::invalidate() {
    space().invalidate(*this);
}

void Collider3D::onEnable() {
    space().add(*this);
}

void Collider3D::onDisable() {
    space().remove(*this);
}

void Collider3D::onReparented() {
    // A new parent may put a different body nearest above this collider.
    space().reviewColliders();
}

Solid SphereCollider::scaled(Vec3 scale) const {
    return {.radius = std::abs(radius_) * std::max({scale.x, scale.y, scale.z})};
}

Vec3 BoxCollider3D::size() const {
    return followsRect_ ? Vec3{object().rect().size(), size_.z} : size_;
}

BoxCollider3D& BoxCollider3D::followRect() {
    change(followsRect_, true);
    return *this;
}

Solid BoxCollider3D::scaled(Vec3 scale) const {
    return {.halfSize = glm::abs(size()) * scale / 2.f};
}

Vec3 BoxCollider3D::localCentre() const {
    // The rectangle's centre need not be the object's origin, so the offset is counted from that
    // centre.
    return followsRect_ ? offset() + Vec3{object().rect().local().centre(), 0} : offset();
}

Solid CapsuleCollider3D::scaled(Vec3 scale) const {
    const float radius = std::abs(radius_) * std::max(scale.x, scale.z);
    // The half size is that of the straight part, without the caps. Radius 0.5 and height 2 leave
    // 1 - 0.5 = 0.5; doubling the x scale makes the radius 1 and leaves 0, a sphere.
    return {.halfSize = {0, std::max(height_ * scale.y / 2 - radius, 0.f), 0}, .radius = radius};
}

SphereCollider& addSphereCollider(Object& object, float radius, const ColliderOptions3D& options) {
    return object.add<SphereCollider>(radius, options);
}

BoxCollider3D& addBoxCollider3D(Object& object, Vec3 size, const ColliderOptions3D& options) {
    return object.add<BoxCollider3D>(size, options);
}

CapsuleCollider3D& addCapsuleCollider3D(Object& object, float radius, float height, const ColliderOptions3D& options) {
    return object.add<CapsuleCollider3D>(radius, height, options);
}

} // namespace fb
