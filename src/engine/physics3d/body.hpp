#pragma once

#include "engine/physics/collider.hpp"

namespace fb {

namespace physics3d {
class Solver;

inline constexpr Vec3 normalGravity{0, -9.81f, 0};

/// Outlasts the scene, so whoever changes it puts `normalGravity` back.
void setGravity(Vec3 gravity);
Vec3 gravity();
} // namespace physics3d

/// The world axes along which, and about which, a body is kept from moving.
struct Freeze3D {
    bool x = false;
    bool y = false;
    bool z = false;
    bool rotationX = false;
    bool rotationY = false;
    bool rotationZ = false;

    bool operator==(const Freeze3D&) const = default;
};

struct BodyOptions3D {
    /// A kinematic body goes only where its object is put.
    bool kinematic = false;
    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    Freeze3D freeze;
    /// For small, fast things: steps are cut finer still, so that it passes through nothing solid.
    bool continuous = false;
    /// Whether it is drawn between its steps; see `physics::drawnPosition`.
    bool smoothed = true;
};

/// Puts its object, with the colliders on it and below it, under the rule of physics. Setting the object's pose
/// teleports the body. Anything may be changed at any time, also from a contact. Hiding the object stops it.
class Body3D : public Component {
public:
    explicit Body3D(const BodyOptions3D& options = {}) : options_(options) {}

    bool isKinematic() const { return options_.kinematic; }
    Body3D& setKinematic(bool kinematic);
    float mass() const;
    Body3D& setMass(float mass) { return change(options_.mass, mass); }
    float gravityScale() const { return options_.gravityScale; }
    Body3D& setGravityScale(float scale) { return change(options_.gravityScale, scale); }
    float linearDamping() const { return options_.linearDamping; }
    Body3D& setLinearDamping(float damping) { return change(options_.linearDamping, damping); }
    float angularDamping() const { return options_.angularDamping; }
    Body3D& setAngularDamping(float damping) { return change(options_.angularDamping, damping); }
    Freeze3D freeze() const { return options_.freeze; }
    Body3D& setFreeze(Freeze3D freeze) { return change(options_.freeze, freeze); }
    Vec3 worldCentreOfMass() const;

    Vec3 position() const { return object().position(); }
    Vec3 velocity() const { return velocity_; }
    float speed() const { return length(velocity_); }
    /// Degrees a second about each world axis.
    Vec3 angularVelocity() const { return angularVelocity_; }

    // A kinematic body ignores all of these. Torques are not in degrees: an impulse of 1 turns an inertia of 1 by a
    // radian a second.
    Body3D& setVelocity(Vec3 velocity);
    Body3D& setAngularVelocity(Vec3 degreesPerSecond);
    Body3D& stop() { return setVelocity(Vec3{0}).setAngularVelocity(Vec3{0}); }
    Body3D& addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    Body3D& addImpulse(Vec3 impulse) { return addForce(impulse, ForceMode::Impulse); }
    Body3D& addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

private:
    friend class physics3d::Solver;

    void onEnable() override;
    void onDisable() override;

    template <class Value>
    Body3D& change(Value& setting, const Value& value) {
        if (std::exchange(setting, value) != value) reconfigured_ = true;
        return *this;
    }

    BodyOptions3D options_;
    bool reconfigured_ = true;
    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
    Vec3 force_{0};
    Vec3 torque_{0};
};

inline Body3D& addBody3D(Object& object, const BodyOptions3D& options = {}) {
    return object.add<Body3D>(options);
}

} // namespace fb
