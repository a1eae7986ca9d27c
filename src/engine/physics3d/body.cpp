/*
 * Turns calls on a 3D body into velocities and gathered forces for the solver, and enters the body
 * in the physics space. Forces and accelerations add up in `force_` and `torque_`, while impulses
 * and velocity changes alter the velocity at once. Vectors from callers pass through `tame` before
 * they are stored.
 */
#include "engine/physics3d/body.hpp"

#include "engine/physics/stepping.hpp"
#include "engine/physics3d/detail/space.hpp"

namespace fb {
namespace {

using physics::tame;
using physics3d::space;

/// The body's inertia as a map from turning to the torque that causes it, in world axes.
glm::mat3 worldInertia(const Body3D& body) {
    // Scales the body's own axes by the inertia about each, then multiplies by the transpose to
    // take world vectors in. An unturned body with inertias 1, 2 and 3 gets just those on the
    // diagonal.
    const glm::mat3 axes = glm::mat3_cast(body.object().rotation());
    const Vec3 inertia = physics3d::balanceOf(body).inertiaPerMass * body.mass();
    return glm::mat3(axes[0] * inertia.x, axes[1] * inertia.y, axes[2] * inertia.z) * glm::transpose(axes);
}

} // namespace

void physics3d::setGravity(Vec3 gravity) {
    space().gravity = tame(gravity);
}

Vec3 physics3d::gravity() {
    return space().gravity;
}

Body3D& Body3D::setKinematic(bool kinematic) {
    if (kinematic == isKinematic()) return *this;
    // Comes before the setting changes, since the setters behind `stop` ignore a body that is
    // already kinematic.
    stop();
    force_ = torque_ = Vec3{0};
    space().reviewColliders();
    return change(options_.kinematic, kinematic);
}

float Body3D::mass() const {
    // The floor also holds for a mass set to 0 or less, which impulses would otherwise divide by.
    return std::max(tame(options_.mass), physics::lightestMass);
}

Vec3 Body3D::worldCentreOfMass() const {
    return physics3d::Pose::of(object()).toWorld(physics3d::balanceOf(*this).centre);
}

Body3D& Body3D::setVelocity(Vec3 velocity) {
    if (!isKinematic()) velocity_ = tame(velocity);
    return *this;
}

Body3D& Body3D::setAngularVelocity(Vec3 degreesPerSecond) {
    if (!isKinematic()) angularVelocity_ = tame(degreesPerSecond);
    return *this;
}

Body3D& Body3D::addForce(Vec3 force, ForceMode mode) {
    if (isKinematic()) return *this;
    switch (mode) {
    case ForceMode::Force: force_ += tame(force); break;
    case ForceMode::Acceleration: return addForce(force * mass());
    // An impulse of 8 on a mass of 2 adds a velocity of 4.
    case ForceMode::Impulse: return addForce(force / mass(), ForceMode::VelocityChange);
    case ForceMode::VelocityChange: return setVelocity(velocity_ + tame(force));
    }
    return *this;
}

Body3D& Body3D::addTorque(Vec3 torque, ForceMode mode) {
    if (isKinematic()) return *this;
    switch (mode) {
    case ForceMode::Force: torque_ += tame(torque); break;
    case ForceMode::Acceleration: return addTorque(worldInertia(*this) * torque);
    case ForceMode::Impulse: return addTorque(glm::inverse(worldInertia(*this)) * torque, ForceMode::VelocityChange);
    // The change arrives in radians a second but the velocity is kept in degrees, so 1 adds about
    // 57.3.
    case ForceMode::VelocityChange: return setAngularVelocity(angularVelocity_ + tame(torque) * degrees(1));
    }
    return *this;
}

void Body3D::onEnable() {
    space().add(*this);
}

void Body3D::onDisable() {
    stop();
    force_ = torque_ = Vec3{0};
    space().remove(*this);
}

} // namespace fb
