/*
 * Enters and leaves the 2D physics space as a joint is enabled and disabled, and hands changed
 * settings on to the solver. A new connection or anchor takes a live joint out of the space and
 * puts it back, while a new breaking point only raises a flag and leaves it in place.
 */
#include "engine/physics2d/joint.hpp"

#include "engine/physics2d/detail/space.hpp"

#include <utility>

namespace fb {

void Joint2D::setConnectedBody(Ref<Body2D> body) {
    link_.connected = body;
    // A reference can also go empty later, when its body is gone. Kept apart here, that case is
    // not taken for a tie to the world.
    toWorld_ = !body;
    rejoin();
}

void Joint2D::setConnectedAnchor(std::optional<Vec2> anchor) {
    link_.connectedAnchor = std::move(anchor);
    rejoin();
}

void Joint2D::setBreakForce(float force) {
    link_.breakForce = force;
    weakened_ = true;
}

void Joint2D::setBreakTorque(float torque) {
    link_.breakTorque = torque;
    weakened_ = true;
}

void Joint2D::rejoin() {
    // A joint that is not live needs no rejoining: `onEnable` adds it with whatever `link_` holds
    // by then.
    if (!isLive()) return;
    physics2d::space().remove(*this);
    physics2d::space().add(*this);
}

void Joint2D::onEnable() {
    physics2d::space().add(*this);
}

void Joint2D::onDisable() {
    physics2d::space().remove(*this);
}

HingeJoint2D::HingeJoint2D(const HingeOptions2D& options)
    : Joint2D({options.connected, options.anchor, options.connectedAnchor, options.collideConnected, options.breakForce,
               options.breakTorque}),
      motor_(options.motor.value_or(HingeMotor{})),
      motorOn_(options.motor.has_value()),
      limits_(options.limits) {}

// The options have no breaking torque, so the joint starts with an unlimited one.
DistanceJoint2D::DistanceJoint2D(const DistanceOptions2D& options)
    : Joint2D({options.connected, options.anchor, options.connectedAnchor, options.collideConnected, options.breakForce,
               physics::unlimited}),
      length_(options.length),
      slack_(options.slack),
      frequency_(options.frequency),
      dampingRatio_(options.dampingRatio) {}

} // namespace fb
