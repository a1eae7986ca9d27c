#pragma once

#include "engine/physics/collider.hpp"

#include <optional>

namespace fb {

namespace physics2d {
class Solver;
class Space;

/// Lasts until the scene ends. It starts as (0, -9.81).
void setGravity(Vec2 gravity);
Vec2 gravity();
} // namespace physics2d

enum class BodyType {
    /// Moved by gravity, forces and contacts.
    Dynamic,
    /// Moved only by its velocity, by `movePosition` or by its transform. It pushes dynamic bodies.
    Kinematic,
    Static,
};

/// The ways in which a dynamic body is kept from moving.
struct Freeze2D {
    bool x = false;
    bool y = false;
    bool rotation = false;

    bool operator==(const Freeze2D&) const = default;
};

struct BodyOptions2D {
    BodyType type = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    Freeze2D freeze;
    /// For fast things: it passes through no other dynamic body and no trigger. Walls stop every body anyway.
    bool continuous = false;
    /// While false, the body stands still and its colliders are out of all contacts and queries.
    bool simulated = true;
    /// Whether it is drawn between its steps; see `physics::drawnPosition`.
    bool smoothed = true;
    /// In world units from the object, turning with it. By default the centre of the colliders.
    std::optional<Vec2> centreOfMass;
};

/// Puts its object, with the colliders on it and below it, under the rule of physics. Setting the object's pose
/// teleports the body. Anything may be changed at any time, also from a contact. Hiding the object stops it.
class Body2D : public Component {
public:
    explicit Body2D(const BodyOptions2D& options = {}) : options_(options) {}

    BodyType type() const { return options_.type; }
    bool isDynamic() const { return type() == BodyType::Dynamic; }
    Body2D& setType(BodyType type);
    float mass() const;
    Body2D& setMass(float mass) { return change(options_.mass, mass); }
    float gravityScale() const { return options_.gravityScale; }
    Body2D& setGravityScale(float scale) { return change(options_.gravityScale, scale); }
    float linearDamping() const { return options_.linearDamping; }
    Body2D& setLinearDamping(float damping) { return change(options_.linearDamping, damping); }
    float angularDamping() const { return options_.angularDamping; }
    Body2D& setAngularDamping(float damping) { return change(options_.angularDamping, damping); }
    Freeze2D freeze() const { return options_.freeze; }
    Body2D& setFreeze(Freeze2D freeze) { return change(options_.freeze, freeze); }
    bool isContinuous() const { return options_.continuous; }
    Body2D& setContinuous(bool continuous) { return change(options_.continuous, continuous); }
    bool isSimulated() const { return options_.simulated; }
    Body2D& setSimulated(bool simulated);
    Body2D& setCentreOfMass(const std::optional<Vec2>& centre) { return change(options_.centreOfMass, centre); }
    /// The moment of inertia about the centre of mass.
    float inertia() const;

    Vec2 position() const { return object().position(); }
    Vec2 velocity() const { return velocity_; }
    float speed() const { return length(velocity_); }
    Body2D& setVelocity(Vec2 velocity);
    /// Degrees a second, anticlockwise. The solver allows 4500 at most.
    float angularVelocity() const { return angularVelocity_; }
    Body2D& setAngularVelocity(float degreesPerSecond);
    /// Sets both velocities to zero. Forces already added still act.
    Body2D& stop() { return setVelocity({0, 0}).setAngularVelocity(0); }

    // Only a dynamic body answers to these. Torques are not in degrees: an impulse of 1 turns an inertia of 1 by a
    // radian a second.
    Body2D& addForce(Vec2 force, ForceMode mode = ForceMode::Force);
    Body2D& addImpulse(Vec2 impulse) { return addForce(impulse, ForceMode::Impulse); }
    Body2D& addTorque(float torque, ForceMode mode = ForceMode::Force);

    /// Travels there during the next step, pushing what it meets; a dynamic body is stopped by what is in its way.
    /// The last call before the step wins, and the body's own velocity is kept for afterwards.
    void movePosition(Vec2 worldPoint);

private:
    friend class physics2d::Solver;
    friend class physics2d::Space;

    void onEnable() override;
    void onDisable() override;

    template <class Value>
    Body2D& change(Value& setting, const Value& value) {
        if (std::exchange(setting, value) != value) reconfigured_ = true;
        return *this;
    }

    BodyOptions2D options_;
    bool reconfigured_ = true;
    Vec2 velocity_{0};
    float angularVelocity_ = 0;
    Vec2 force_{0};
    float torque_ = 0;
    std::optional<Vec2> positionGoal_;
};

inline Body2D& addBody2D(Object& object, const BodyOptions2D& options = {}) {
    return object.add<Body2D>(options);
}

} // namespace fb
