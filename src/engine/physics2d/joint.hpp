#pragma once

#include "engine/physics2d/body.hpp"

namespace fb {

namespace physics2d {
class JointSolver;
}

/// Ties the body on its own object to another body or, if it was never given one, to the world. It holds nothing
/// while either body is hidden or gone, and can be switched off and on like any component.
class Joint2D : public Component {
public:
    /// Raised when the joint breaks, after which it removes itself.
    Event<> onBreak;

    Body2D* connectedBody() const { return link_.connected.get(); }
    void setConnectedBody(Ref<Body2D> body);
    /// A point in the space of the connected body's object, or of the world. Left empty, it is taken from where the
    /// two stand at the joint's first step.
    void setConnectedAnchor(std::optional<Vec2> anchor);
    void setBreakForce(float force);
    void setBreakTorque(float torque);

protected:
    struct Link {
        Ref<Body2D> connected;
        Vec2 anchor;
        std::optional<Vec2> connectedAnchor;
        bool collideConnected;
        float breakForce;
        float breakTorque;
    };

    explicit Joint2D(const Link& link) : link_(link), toWorld_(!link.connected) {}

    /// Has the joint made anew at the next step, from where its bodies stand then.
    void rejoin();

private:
    friend class physics2d::JointSolver;
    friend class physics2d::Space;

    void onEnable() override;
    void onDisable() override;

    Link link_;
    bool toWorld_;
    /// A joint at rest must be solved again to feel a new breaking point.
    bool weakened_ = false;
};

/// Hinge angles and speeds are in degrees: those of the joint's own body, anticlockwise, from where it stood at the
/// joint's first step.
struct HingeMotor {
    float speed = 0;
    float maxTorque = 10000;
};

struct HingeLimits {
    float lower = 0;
    float upper = 0;
};

struct HingeOptions2D {
    Ref<Body2D> connected;
    Vec2 anchor{0};
    std::optional<Vec2> connectedAnchor;
    std::optional<HingeMotor> motor;
    std::optional<HingeLimits> limits;
    bool collideConnected = false;
    float breakForce = physics::unlimited;
    float breakTorque = physics::unlimited;
};

/// A pin that two bodies turn about.
class HingeJoint2D : public Joint2D {
public:
    explicit HingeJoint2D(const HingeOptions2D& options = {});

    HingeMotor motor() const { return motor_; }
    void setMotorOn(bool on) { motorOn_ = on; }
    bool isMotorOn() const { return motorOn_; }
    void setLimits(std::optional<HingeLimits> limits) { limits_ = limits; }
    std::optional<HingeLimits> limits() const { return limits_; }
    float angle() const { return angle_; }

private:
    friend class physics2d::JointSolver;

    HingeMotor motor_;
    bool motorOn_;
    std::optional<HingeLimits> limits_;
    float angle_ = 0;
};

struct DistanceOptions2D {
    Ref<Body2D> connected;
    Vec2 anchor{0};
    Vec2 connectedAnchor{0};
    /// Left empty, it is the distance between the anchors at the joint's first step.
    std::optional<float> length;
    /// A rope rather than a rod: the anchors may come closer.
    bool slack = false;
    /// Above 0 the joint is a spring, which swings this many times a second.
    float frequency = 0;
    float dampingRatio = 0;
    bool collideConnected = false;
    float breakForce = physics::unlimited;
};

/// A rod, a rope or a spring between two anchors.
class DistanceJoint2D : public Joint2D {
public:
    explicit DistanceJoint2D(const DistanceOptions2D& options = {});

private:
    friend class physics2d::JointSolver;

    std::optional<float> length_;
    bool slack_;
    float frequency_;
    float dampingRatio_;
};

inline HingeJoint2D& addHinge(Object& object, const HingeOptions2D& options = {}) {
    return object.add<HingeJoint2D>(options);
}

inline DistanceJoint2D& addDistanceJoint(Object& object, const DistanceOptions2D& options = {}) {
    return object.add<DistanceJoint2D>(options);
}

} // namespace fb
