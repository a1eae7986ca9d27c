/*
 * Keeps Box2D joints in step with the engine's joint records. Mirroring creates, remakes or
 * retunes the native joint of each record; after a world step, the hinge angles are read back and
 * overstrained joints are listed. A record's native pointer is the shared state: it is null while
 * no joint exists, and both removal and Box2D's destruction callback clear it. The angle read back
 * matters later, because a remade hinge continues from it.
 */
#include "engine/physics2d/detail/joint_solver.hpp"

#include "engine/core/clock.hpp"
#include "engine/physics/stepping.hpp"
#include "engine/physics2d/detail/space.hpp"

namespace fb::physics2d {
namespace {

using physics::tame;

/// An anchor that shifts by more than this, as when its object is scaled, has its joint made anew.
constexpr float anchorTolerance = 0.002f;

template <class Definition>
Definition define(const JointRecord& record, b2Body& own, b2Body& connected, bool collideConnected) {
    Definition definition;
    // The joint's own body is always B. Removal finds it there, and the native angle is that of B
    // relative to A.
    definition.bodyA = &connected;
    definition.bodyB = &own;
    definition.localAnchorA = toNative(record.connectedAnchor);
    definition.localAnchorB = toNative(record.ownAnchor);
    definition.collideConnected = collideConnected;
    // The destruction callback turns this back into the record, so a record must keep its address
    // while its joint exists. Nodes of a std::map do.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&record);
    return definition;
}

void tune(b2RevoluteJoint& native, const HingeJoint2D& hinge) {
    native.EnableMotor(hinge.isMotorOn());
    native.SetMotorSpeed(radians(tame(hinge.motor().speed)));
    native.SetMaxMotorTorque(std::abs(tame(hinge.motor().maxTorque)));
    native.EnableLimit(hinge.limits().has_value());
    if (const auto limits = hinge.limits()) {
        // The limits may come in either order, but Box2D demands the lower one first: 30 and -10
        // become -10 and 30.
        const auto [lower, upper] = std::minmax({tame(limits->lower), tame(limits->upper)});
        native.SetLimits(radians(lower), radians(upper));
    }
}

} // namespace

JointSolver::JointSolver(Space& space, std::map<std::uint64_t, JointRecord>& records, b2World& world, b2Body& ground)
    : space_(space), records_(records), world_(world), ground_(ground) {
    // The world keeps only a pointer, so this solver must stay alive as long as bodies with joints
    // may be destroyed.
    world_.SetDestructionListener(this);
}

void JointSolver::remove(JointRecord& record) {
    if (!record.native) return;
    b2Body* own = record.native->GetBodyB();
    world_.DestroyJoint(std::exchange(record.native, nullptr));
    // The two bodies may collide from now on, which the library would not notice while they overlap.
    for (b2Fixture* fixture = own->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
}

// Box2D calls this when it destroys a joint along with one of its bodies, not on DestroyJoint.
// Clearing the pointer prevents later use of the dead joint and lets mirroring create a new one.
void JointSolver::SayGoodbye(b2Joint* joint) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the library keeps its user data as an integer.
    reinterpret_cast<JointRecord*>(joint->GetUserData().pointer)->native = nullptr;
    joint->GetBodyA()->SetAwake(true);
    joint->GetBodyB()->SetAwake(true);
}

void JointSolver::mirror() {
    for (auto& [id, record] : records_) mirror(record);
}

void JointSolver::mirror(JointRecord& record) {
    Joint2D& joint = *record.joint;
    const BodyRecord* own = space_.recordOf(joint.object().get<Body2D>());
    const BodyRecord* other = space_.recordOf(joint.connectedBody());
    b2Body* connected = joint.toWorld_ ? &ground_ : other ? other->native : nullptr;
    // Until both bodies exist, the record simply waits for a later call. A joint from a body to
    // itself is never made.
    if (!own || !own->native || !connected || own == other) return;

    const Frame otherFrame = other ? other->frame : Frame{};
    const Mapping otherMapping = other ? mappingInto(otherFrame, other->body->object()) : Mapping{};
    const Vec2 ownAnchor = mappingInto(own->frame, joint.object())(joint.link_.anchor);
    // The rest pose is taken once and kept, so that a remade joint returns to it instead of
    // adopting the current pose. For a pin at (1, 0) and a world anchor at (3, 0), the rest length
    // is 2.
    if (!record.rest) {
        const Vec2 pin = own->frame.toWorld(ownAnchor);
        const Vec2 underPin = other ? Vec2{other->body->object().toLocal(pin)} : pin;
        const Vec2 anchor = joint.link_.connectedAnchor.value_or(underPin);
        record.rest = {anchor, own->frame.radians() - otherFrame.radians(),
                       distance(pin, otherFrame.toWorld(otherMapping(anchor)))};
        if (auto* hinge = dynamic_cast<HingeJoint2D*>(&joint)) hinge->angle_ = 0;
    }
    // The rest anchor is held in the connected object's own coordinates and mapped afresh here, so
    // it follows changes of that object's scale.
    const Vec2 connectedAnchor = otherMapping(record.rest->connectedAnchor);
    if (!isWithinWorld(ownAnchor) || !isWithinWorld(connectedAnchor)) return;
    const float shift = distance(ownAnchor, record.ownAnchor) + distance(connectedAnchor, record.connectedAnchor);
    // Box2D fixes the anchors when a joint is created, so moving them takes a new joint.
    if (shift > anchorTolerance) remove(record);

    auto* hinge = dynamic_cast<HingeJoint2D*>(&joint);
    // The exchange comes first so that the flag is cleared in either case. Waking matters because
    // broken() skips joints whose bodies are both asleep.
    if (std::exchange(joint.weakened_, false) || !record.native) {
        own->native->SetAwake(true);
        connected->SetAwake(true);
    }
    if (!record.native) {
        record.ownAnchor = ownAnchor;
        record.connectedAnchor = connectedAnchor;
        const JointRecord::Rest& rest = *record.rest;
        record.native =
            hinge ? createHinge(record, rest, *hinge, *own->native, *connected)
                  : createDistance(record, rest, static_cast<DistanceJoint2D&>(joint), *own->native, *connected);
    }
    if (hinge) tune(static_cast<b2RevoluteJoint&>(*record.native), *hinge);
}

b2Joint* JointSolver::createHinge(const JointRecord& record, const JointRecord::Rest& rest, HingeJoint2D& hinge,
                                  b2Body& own, b2Body& connected) {
    auto definition = define<b2RevoluteJointDef>(record, own, connected, hinge.link_.collideConnected);
    // A body that has been made anew has lost count of its whole turns; the hinge's angle must not jump with it.
    const float relative = own.GetAngle() - connected.GetAngle();
    // The native angle is the relative angle minus this reference. Say a hinge stood at 370
    // degrees with a rest angle of 0, and its new body reports 10: the reference becomes the turn
    // of 0 nearest to 10 - 370, which is -360, and the hinge reads 370 again.
    definition.referenceAngle = nearestTurn(rest.relativeRadians, relative - radians(hinge.angle_));
    return world_.CreateJoint(&definition);
}

b2Joint* JointSolver::createDistance(const JointRecord& record, const JointRecord::Rest& rest,
                                     const DistanceJoint2D& joint, b2Body& own, b2Body& connected) {
    auto definition = define<b2DistanceJointDef>(record, own, connected, joint.link_.collideConnected);
    definition.length = std::max(tame(joint.length_.value_or(rest.length)), b2_linearSlop);
    if (joint.frequency_ > 0) {
        // The stiffness is worked out from the masses of both bodies, so these must be set before
        // the joint is made.
        b2LinearStiffness(definition.stiffness, definition.damping, tame(joint.frequency_), tame(joint.dampingRatio_),
                          &connected, &own);
    } else {
        // Without a spring the limits do the work: a length of 2 allows 0 to 2 with slack, and
        // exactly 2 without.
        definition.minLength = joint.slack_ ? 0 : definition.length;
        definition.maxLength = definition.length;
    }
    return world_.CreateJoint(&definition);
}

void JointSolver::readBack() {
    for (auto& [id, record] : records_) {
        if (!record.native || record.native->GetType() != e_revoluteJoint) continue;
        const auto& native = static_cast<const b2RevoluteJoint&>(*record.native);
        static_cast<HingeJoint2D&>(*record.joint).angle_ = degrees(native.GetJointAngle());
    }
}

std::vector<Ref<Joint2D>> JointSolver::broken() const {
    // Box2D stores impulses and multiplies them by this rate to get forces, so it has to match the
    // length of the step that was run.
    constexpr float stepsPerSecond = 1 / clock::fixedDelta;
    std::vector<Ref<Joint2D>> joints;
    for (const auto& [id, record] : records_) {
        if (!record.native || !(record.native->GetBodyA()->IsAwake() || record.native->GetBodyB()->IsAwake())) continue;
        const Joint2D::Link& link = record.joint->link_;
        // The comparison is strict, so an infinite limit never breaks. The joints are only listed
        // here, which leaves the records unchanged during the walk.
        if (record.native->GetReactionForce(stepsPerSecond).Length() > link.breakForce ||
            std::abs(record.native->GetReactionTorque(stepsPerSecond)) > link.breakTorque) {
            joints.emplace_back(record.joint);
        }
    }
    return joints;
}

} // namespace fb::physics2d
