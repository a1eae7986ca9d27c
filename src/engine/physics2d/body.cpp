/*
 * Holds what a 2D body is told to do until the simulation steps. Velocities change at once,
 * whereas forces, torques and the position goal are stored for the step. Numbers pass through
 * `tame` on their way in, so no NaN or overflowing value is stored as velocity or force.
 */
#include "engine/physics2d/body.hpp"

#include "engine/physics/stepping.hpp"
#include "engine/physics2d/detail/space.hpp"

namespace fb {

using physics::tame;
using physics2d::space;

void physics2d::setGravity(Vec2 gravity) {
    space().gravity = tame(gravity);
}

Vec2 physics2d::gravity() {
    return space().gravity;
}

Body2D& Body2D::setType(BodyType type) {
    if (type == options_.type) return *this;
    // Must come before the type changes, because the velocity setters ignore a static body and the
    // old speed would remain.
    if (type == BodyType::Static) stop();
    space().reviewColliders();
    return change(options_.type, type);
}

Body2D& Body2D::setSimulated(bool simulated) {
    if (simulated != options_.simulated) space().reviewColliders();
    return change(options_.simulated, simulated);
}

float Body2D::mass() const {
    // A mass that is zero, negative or NaN counts as `lightestMass`, so the impulse modes never
    // divide by zero mass.
    return std::max(tame(options_.mass), physics::lightestMass);
}

float Body2D::inertia() const {
    return mass() * space().balanceOf(*this).inertiaPerMass;
}

Body2D& Body2D::setVelocity(Vec2 velocity) {
    if (type() != BodyType::Static) velocity_ = tame(velocity);
    return *this;
}

Body2D& Body2D::setAngularVelocity(float degreesPerSecond) {
    if (type() != BodyType::Static) angularVelocity_ = tame(degreesPerSecond);
    return *this;
}

Body2D& Body2D::addForce(Vec2 force, ForceMode mode) {
    if (!isDynamic()) return *this;
    // Each mode reduces to a stored force or a new velocity. With mass 2, an impulse of 6 adds 3
    // to the velocity, and an acceleration of 3 stores a force of 6.
    switch (mode) {
    case ForceMode::Force: force_ += tame(force); break;
    case ForceMode::Acceleration: return addForce(force * mass());
    case ForceMode::Impulse: return addForce(force / mass(), ForceMode::VelocityChange);
    case ForceMode::VelocityChange: return setVelocity(velocity_ + tame(force));
    }
    return *this;
}

Body2D& Body2D::addTorque(float torque, ForceMode mode) {
    if (!isDynamic() || options_.freeze.rotation) return *this;
    switch (mode) {
    case ForceMode::Force: torque_ += tame(torque); break;
    case ForceMode::Acceleration: return addTorque(torque * inertia());
    case ForceMode::Impulse: return addTorque(torque / inertia(), ForceMode::VelocityChange);
    // Torques work in radians but the velocity is kept in degrees: an impulse of 4 on an inertia
    // of 2 adds 2 radians, about 114.6 degrees, a second.
    case ForceMode::VelocityChange: return setAngularVelocity(angularVelocity_ + degrees(tame(torque)));
    }
    return *this;
}

void Body2D::movePosition(Vec2 worldPoint) {
    // A point outside the world is dropped, and an earlier goal then still stands.
    if (physics2d::isWithinWorld(worldPoint)) positionGoal_ = worldPoint;
}

void Body2D::onEnable() {
    space().add(*this);
}

void Body2D::onDisable() {
    // Clears all pending motion, so that a body enabled again does not start with old forces or an
    // old goal.
    stop();
    force_ = {0, 0};
    torque_ = 0;
    positionGoal_.reset();
    space().remove(*this);
}

} // namespace fb
