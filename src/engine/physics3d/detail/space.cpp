/*
 * Holds a cached world shape for each collider and turns the scene's state into contacts. A step
 * refreshes the records, lets the solver move the dynamic bodies, refreshes again to see where
 * they went, and then checks the colliders that moved before the ledger reports. Changes elsewhere
 * only set flags, which refresh, findContacts and the solver use up later. balanceOf stands apart
 * and works out how a body's mass is spread from its colliders.
 */
#include "engine/physics3d/detail/space.hpp"

#include "engine/core/per_run.hpp"
#include "engine/physics3d/detail/solver.hpp"
#include "engine/physics3d/system.hpp"

namespace fb::physics3d {
namespace {

/// Solid colliders stay in contact until they are apart by this share of the thinner one's thickness.
constexpr float partingShare = 0.02f;

PerRun<Space> theSpace;

Vec3 velocityOf(const ColliderRecord& record) {
    return record.owner ? record.owner->velocity() : Vec3{0};
}

// Describes the touch by one point, the other's nearest to this one's centre, with the normal
// towards this one. If the centre lies inside the other, the two coincide and there is no
// direction to normalize.
physics::Touch<Vec3> touchOf(const ColliderRecord& own, const ColliderRecord& other) {
    const Vec3 point = other.world.closestPoint(own.world.centre);
    return {.points = {point},
            .normal = normalized(own.world.centre - point),
            .relativeVelocity = velocityOf(other) - velocityOf(own)};
}

} // namespace

Space& space() {
    return *theSpace;
}

void step() {
    space().step();
}

// Treats all solids as equally dense, so each weighs in by its share of the volume. With none to
// count, the default balance is returned.
Balance balanceOf(const Body3D& body) {
    constexpr float leastVolume = 1e-12f;
    constexpr float leastInertia = 1e-7f;
    const Pose pose = Pose::of(body.object());
    std::vector<Solid> solids;
    for (const Collider3D* collider : body.object().allInChildren<Collider3D>()) {
        // An inactive child is left out only while the body's own object is active; otherwise the
        // whole hierarchy may be inactive, and that would leave nothing to weigh.
        const bool hidden = body.object().isActive() && !collider->object().isActive();
        if (!collider->enabled() || hidden || collider->isTrigger() || collider->body() != &body) continue;
        solids.push_back(pose.toLocal(collider->solid()));
    }
    if (solids.empty()) return {};

    // The floor lets flat or empty solids share the mass without a division by zero.
    const auto volumeOf = [&](const Solid& solid) { return std::max(solid.volume(), leastVolume); };
    float volume = 0;
    for (const Solid& solid : solids) volume += volumeOf(solid);
    Balance balance{.inertiaPerMass = Vec3{leastInertia}};
    for (const Solid& solid : solids) balance.centre += solid.centre * (volumeOf(solid) / volume);
    for (const Solid& solid : solids) {
        const Vec3 arm = solid.centre - balance.centre;
        // The parallel axis theorem for all three axes at once. Two balls of radius 0.5 at x = -1
        // and 1 have 0.1 each of their own, giving 0.1 about x and 1.1 about y and z.
        balance.inertiaPerMass += (solid.inertia() + dot(arm, arm) - arm * arm) * (volumeOf(solid) / volume);
    }
    return balance;
}

Space::Space() = default;
Space::~Space() = default;

void Space::add(Body3D& body) {
    bodies_.emplace(body.id(), &body);
    reviewColliders();
}

void Space::remove(Body3D& body) {
    // The body has to be gone from the map before needsSolver looks for remaining dynamic ones.
    bodies_.erase(body.id());
    reviewColliders();
    // A solver's results depend on its history, so each level gets a new one.
    if (!needsSolver()) solver_.reset();
    if (solver_) solver_->forget(body.id());
}

void Space::add(Collider3D& collider) {
    colliders_.try_emplace(collider.id(), ColliderRecord{.collider = &collider});
}

void Space::remove(Collider3D& collider) {
    // The solver is not told. Its mirrorScene compares parts before Bullet runs again, and
    // replaces or drops the actor.
    colliders_.erase(collider.id());
    contacts.forget(collider);
}

// Fixes the connected end at the moment of joining, in the connected object's frame or in the
// world if there is none. An anchor set on the joint overrides the one derived here.
void Space::add(Joint3D& joint) {
    const Vec3 pin = joint.object().toWorld(joint.anchor_);
    const auto* hinge = dynamic_cast<const HingeJoint3D*>(&joint);
    JointRecord record{&joint, pin, hinge ? joint.object().rotation() * hinge->axis() : Vec3{0}};
    if (const Body3D* connected = joint.connectedBody()) {
        record.connectedAnchor = connected->object().toLocal(pin);
        record.connectedAxis = glm::conjugate(connected->object().rotation()) * record.connectedAxis;
    }
    record.connectedAnchor = joint.connectedAnchor_.value_or(record.connectedAnchor);
    joints_.emplace(joint.id(), record);
}

void Space::remove(Joint3D& joint) {
    joints_.erase(joint.id());
    if (solver_) solver_->forget(joint.id());
}

void Space::invalidate(const Collider3D& collider) {
    if (const auto found = colliders_.find(collider.id()); found != colliders_.end()) found->second.stale = true;
}

void Space::refresh() {
    const bool newRules = layerRulesVersion_ != physics::layerRulesVersion();
    layerRulesVersion_ = physics::layerRulesVersion();
    const bool newOwners = std::exchange(ownersStale_, false);
    for (auto& [id, record] : colliders_) {
        const Object& object = record.collider->object();
        if (newRules || record.layer != object.layer()) record.stale = true;
        // findOwner can itself mark the record stale, so it has to run before the test that skips
        // unchanged ones.
        if (newOwners || record.stale) findOwner(record);
        if (!record.stale && record.poseVersion == object.poseVersion()) continue;

        const Solid world = record.collider->solid();
        // Gathered over both refreshes of a step, until findContacts takes the flag. A stale
        // record counts as moved even in the same place, since its layer or owner may now allow
        // other contacts.
        record.moved = record.moved || record.stale || world != record.world;
        record.reconfigured = record.reconfigured || record.stale;
        record.stale = false;
        record.poseVersion = object.poseVersion();
        record.layer = object.layer();
        record.world = world;
        record.reach = world.reach();
    }
}

void Space::findOwner(ColliderRecord& record) {
    Body3D* owner = record.collider->body();
    if (owner && !owner->isLive()) owner = nullptr;
    const bool dynamic = owner && !owner->isKinematic();
    // A body turning kinematic or dynamic matters as much as a new owner, because the solver has
    // to remake the actor.
    if (owner != record.owner.get() || dynamic != record.dynamic) record.stale = true;
    record.owner = owner;
    record.dynamic = dynamic;
}

bool Space::needsSolver() const {
    return std::ranges::any_of(bodies_, [](const auto& entry) { return !entry.second->isKinematic(); });
}

void Space::step() {
    refresh();
    if (needsSolver()) {
        if (!solver_) solver_ = std::make_unique<Solver>(*this);
        solver_->step();
        refresh();
    } else {
        solver_.reset();
    }
    findContacts();
    contacts.report();
}

void Space::findContacts() {
    for (auto& [id, mover] : colliders_) {
        if (!std::exchange(mover.moved, false)) continue;
        // Comes before the test for taking part, so that a collider which has lost its extent has
        // its contacts doubted too.
        contacts.doubt(*mover.collider);
        if (!mover.takesPart()) continue;
        for (const auto& [otherId, other] : colliders_) checkPair(mover, other);
    }
}

void Space::checkPair(const ColliderRecord& mover, const ColliderRecord& other) {
    const Vec3 apart = glm::abs(mover.world.centre - other.world.centre);
    // A solid's thickness is at most twice its reach along any axis, so widening by the same share
    // cannot discard a pair that the gap below would still join.
    const Vec3 reach = (mover.reach + other.reach) * (1 + partingShare);
    if (apart.x > reach.x || apart.y > reach.y || apart.z > reach.z || !other.takesPart()) return;

    Collider3D& a = *mover.collider;
    Collider3D& b = *other.collider;
    if (&a.object() == &b.object() || (mover.owner && mover.owner == other.owner) || !a.mayMeet(b)) return;
    // Contacts between solids are begun by the solver alone, and only kept up here.
    const bool trigger = a.isTrigger() || b.isTrigger();
    // When both colliders moved, the pair comes up twice and the second turn ends here.
    if (contacts.isConfirmed(a, b) || (!trigger && !contacts.has(a, b))) return;
    // Triggers have to overlap outright. A plate 0.1 thick and a ball 1 across stay in contact up
    // to a gap of 0.002, so a resting contact does not flicker.
    const float gap = trigger ? 0 : partingShare * std::min(mover.world.thickness(), other.world.thickness());
    if (areWithin(mover.world, other.world, gap)) contacts.confirm(a, b, touchOf(mover, other));
}

} // namespace fb::physics3d
