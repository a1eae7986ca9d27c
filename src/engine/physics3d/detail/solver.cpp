/*
 * Runs one fixed step of the space through Bullet. mirrorScene first brings actors, hinges and
 * springs into line with the space's records; drive then hands each dynamic body's velocity and
 * gravity to Bullet, advance runs the substeps, and arrive writes the results back to bodies and
 * objects. Contacts leave by another path: Bullet calls onContactPoint during a substep, and that
 * confirms them in the space's ledger. An actor's objectPose links one step to the next, telling
 * moves made by arrive from moves made by anything else.
 */
#include "engine/physics3d/detail/solver.hpp"

#include "engine/core/clock.hpp"
#include "engine/physics/smoothing.hpp"
#include "engine/physics/stepping.hpp"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace fb::physics3d {
namespace {

using physics::tame;

// A step that simulates at all takes at least three substeps. Speed can raise that to 8, or to 40
// for a continuous body.
constexpr int leastSubsteps = 3;
constexpr int mostSubsteps = 8;
constexpr int mostContinuousSubsteps = 40;
/// Bullet keeps contact points across this share of a body's size. Whatever gap it bridges is taken off a bounce.
constexpr float contactBreakingShare = 0.002f;
/// Things at rest stay sunk in by this much, so that their contacts do not come and go.
constexpr float restingDepth = 3e-4f;
constexpr int contactPoolSize = 256;

// Bullet allocates these pools in full when the configuration is built, and turns to the heap once
// they run out, so the size limits memory and not the number of contacts.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = contactPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = contactPoolSize;
    return info;
}

// Bullet asks this for pairs of child shapes in two compounds. The choice has to be made per
// shape, because the colliders of one actor can differ in what they may meet.
bool shapesMayMeet(const btCollisionShape* a, const btCollisionShape* b) {
    return colliderOf(*a).mayMeet(colliderOf(*b));
}

btVector3 velocityAt(const btRigidBody& body, const btVector3& point) {
    // Bullet wants the offset from the centre of mass, in world axes, and adds the spin's share to
    // the linear velocity.
    return body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition());
}

// Runs as Bullet adds a point to a contact, with the child shapes in the wrappers, so each leads
// to its own collider. The normal points from the second towards the first and the velocity is the
// second's relative to the first, the same convention as touchOf in the space.
bool onContactPoint(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                    const btCollisionObjectWrapper* second, int, int) {
    Collider3D& a = colliderOf(*first->getCollisionShape());
    Collider3D& b = colliderOf(*second->getCollisionShape());
    // Replaces Bullet's own mix with the geometric mean, so 0.4 and 0.9 give 0.6. A negative
    // product is raised to 0, as its root would not be a number.
    point.m_combinedFriction = std::sqrt(std::max(a.material().friction * b.material().friction, 0.f));
    point.m_combinedRestitution = std::max(a.material().bounce, b.material().bounce);

    const btVector3& place = point.getPositionWorldOnB();
    const btVector3 relativeVelocity = velocityAt(*btRigidBody::upcast(second->getCollisionObject()), place) -
                                       velocityAt(*btRigidBody::upcast(first->getCollisionObject()), place);
    space().contacts.confirm(a, b,
                             {.points = {fromNative(place)},
                              .normal = fromNative(point.m_normalWorldOnB),
                              .relativeVelocity = fromNative(relativeVelocity)});
    return true;
}

/// An implicit step of a damped spring, which stays stable however stiff it is.
void pull(const SpringJoint3D& joint, btRigidBody& a, const btVector3& from, btRigidBody& b, const btVector3& to,
          float duration) {
    const float span = from.distance(to);
    const float stretch = span - std::max(joint.maxDistance, 0.f);
    // The spring only acts when longer than its maximum distance. Written as a negation, the test
    // also turns away a stretch that is not a number, and past it the span is above zero and can
    // be divided by.
    if (!(stretch > 1e-6f)) return;
    const btVector3 along = (to - from) / span;
    const float parting = along.dot(velocityAt(b, to) - velocityAt(a, from));
    const float resistance = (joint.damper + joint.spring * duration) * duration;
    // The change in parting speed per unit of impulse. An immovable body adds nothing, so the
    // other end takes all of the motion.
    const float mobility = a.computeImpulseDenominator(from, along) + b.computeImpulseDenominator(to, along);
    // Solves for the impulse using the speed after the step. With spring 100, no damper, duration
    // 0.01, stretch 0.1, mobility 1 and ends at rest, it is 0.1 / 1.01, about 0.099. However large
    // the spring, it stays below stretch / (duration * mobility), here 10.
    const float impulse =
        tame((joint.spring * stretch * duration + resistance * parting) / (1 + resistance * mobility));
    a.applyImpulse(along * impulse, from - a.getCenterOfMassPosition());
    b.applyImpulse(-along * impulse, to - b.getCenterOfMassPosition());
    // Applying an impulse does not wake a sleeping body in Bullet.
    a.activate();
    b.activate();
}

// Bullet's constraints take their pivots relative to the centre of mass, which need not be the
// object's position.
btVector3 pivotIn(const btRigidBody& body, Vec3 worldPoint) {
    return body.getCenterOfMassTransform().invXform(toNative(worldPoint));
}

btVector3 axisIn(const btRigidBody& body, Vec3 worldAxis) {
    const Vec3 axis = normalized(worldAxis);
    // A zero axis falls back to z, since a hinge needs some direction. Multiplying by the basis
    // from the right turns world into body axes.
    return toNative(axis == Vec3{0} ? Vec3{0, 0, 1} : axis) * body.getCenterOfMassTransform().getBasis();
}

} // namespace

Solver::Solver(Space& space)
    : space_(space),
      configuration_(smallPools()),
      dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &constraintSolver_, &configuration_),
      ground_(world_, {}, {}, nullptr) {
    // These are globals of Bullet shared by every world and carry no user data, which is why the
    // callbacks reach the ledger through space().
    gContactAddedCallback = onContactPoint;
    gCompoundCompoundChildShapePairCallback = shapesMayMeet;
    gContactBreakingThreshold = contactBreakingShare;
    // Bullet then refreshes the bounds of active bodies only. One moved while inactive needs its
    // bounds updated explicitly.
    world_.setForceUpdateAllAabbs(false);
    // Overlaps of any depth are undone without adding speed, or small things would jump apart.
    world_.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    world_.getSolverInfo().m_linearSlop = restingDepth;
}

Solver::~Solver() {
    // The world holds plain pointers to the hinges, so they are taken out while both still exist.
    // The members then go in reverse order: hinges, actors, ground and at last the world.
    for (const auto& [id, hinge] : hinges_) world_.removeConstraint(hinge.get());
}

// The id may name an actor or a joint. Hinges on a departing actor go first, because they refer to
// its native body; mirrorScene makes them anew if their joints remain. Springs are left alone,
// being rebuilt before their next use. An unknown id removes nothing but still marks the space as
// disturbed.
void Solver::forget(std::uint64_t id) {
    const auto actor = actors_.find(id);
    const btRigidBody* native = actor == actors_.end() ? nullptr : &actor->second.native();
    std::erase_if(hinges_, [&](const auto& entry) {
        btHingeConstraint& hinge = *entry.second;
        const bool goes = entry.first == id || &hinge.getRigidBodyA() == native || &hinge.getRigidBodyB() == native;
        if (goes) world_.removeConstraint(&hinge);
        return goes;
    });
    actors_.erase(id);
    disturbed_ = true;
}

void Solver::step() {
    mirrorScene();
    std::vector<Mover> movers;
    for (const auto& [id, body] : space_.bodies_) {
        // mirrorScene has made an actor for every body in the space, so the lookup cannot fail
        // here.
        Actor& actor = actors_.at(id);
        if (actor.isDynamic()) drive(movers.emplace_back(Mover{body, &actor, actor.pose()}));
    }
    // Cleared only after the loop, since drive reads it for each mover.
    disturbed_ = false;

    const bool anyAwake = std::ranges::any_of(movers, [](const Mover& m) { return m.actor->native().isActive(); });
    // With everything asleep and no springs, Bullet is not stepped. arrive still runs, to clear
    // forces.
    const int substeps = anyAwake || !springs_.empty() ? substepsFor(movers) : 0;
    for (int i = 0; i < substeps; ++i) advance(movers, clock::fixedDelta / static_cast<float>(substeps));

    // Parents first, since moving one carries its children along.
    std::ranges::sort(movers, {}, [](const Mover& mover) {
        return std::pair{physics::depthOf(mover.body->object()), mover.body->id()};
    });
    for (const Mover& mover : movers) arrive(mover);
}

void Solver::mirrorScene() {
    struct Wanted {
        const Object* object = nullptr;
        Body3D* body = nullptr;
        std::vector<Actor::Part> parts;
        bool remake = false;
    };
    std::map<std::uint64_t, Wanted> wanted;
    for (const auto& [id, body] : space_.bodies_) {
        wanted[id] = {&body->object(), body, {}, std::exchange(body->reconfigured_, false)};
    }
    for (auto& [id, record] : space_.colliders_) {
        const bool reconfigured = std::exchange(record.reconfigured, false);
        if (record.collider->isTrigger() || !record.takesPart()) continue;
        // Colliders with a body gather under the body's id; one without gets an immovable actor
        // under its own.
        Wanted& actor = wanted[record.owner ? record.owner->id() : id];
        if (!actor.object) actor.object = &record.collider->object();
        // Parts are held relative to the object, so moving the whole object leaves them equal and
        // leads to a teleport, while moving a child collider within its body leads to a new actor.
        actor.parts.push_back({record.collider, id, Pose::of(*actor.object).toLocal(record.world)});
        actor.remake = actor.remake || reconfigured;
    }

    // Gathered first, because forget erases from the map being walked.
    std::vector<std::uint64_t> unwanted;
    for (const auto& [id, actor] : actors_) {
        if (!wanted.contains(id)) unwanted.push_back(id);
    }
    for (const std::uint64_t id : unwanted) forget(id);
    for (auto& [id, actor] : wanted) mirror(id, *actor.object, std::move(actor.parts), actor.body, actor.remake);
    // Springs hold plain pointers to native bodies, some of which may just have been replaced.
    // Joints come after the actors for the same reason.
    springs_.clear();
    for (const auto& [id, record] : space_.joints_) mirror(record);
}

void Solver::mirror(std::uint64_t id, const Object& object, std::vector<Actor::Part>&& parts, Body3D* body,
                    bool remake) {
    const Pose pose = Pose::of(object);
    const auto found = actors_.find(id);
    if (found == actors_.end() || remake || !found->second.hasParts(parts)) {
        // try_emplace would keep an existing actor, so the old one has to go first.
        forget(id);
        actors_.try_emplace(id, world_, pose, std::move(parts), body && !body->isKinematic() ? body : nullptr);
    } else if (found->second.objectPose != pose) {
        found->second.teleport(pose);
        disturbed_ = true;
    }
}

btRigidBody* Solver::nativeOf(const Body3D* body) {
    const auto found = body ? actors_.find(body->id()) : actors_.end();
    return found == actors_.end() ? nullptr : &found->second.native();
}

void Solver::mirror(const JointRecord& record) {
    const Joint3D& joint = *record.joint;
    // An existing hinge is kept as it is until forget drops it.
    if (hinges_.contains(joint.id())) return;
    const Body3D* other = joint.connectedBody();
    btRigidBody* own = nativeOf(joint.object().get<Body3D>());
    btRigidBody* connected = joint.toWorld_ ? &ground_.native() : nativeOf(other);
    // Nothing is recorded for a joint that cannot act yet, so it is tried again at every step.
    if (!own || !connected || own == connected || (own->isStaticObject() && connected->isStaticObject())) return;

    const btVector3 ownPivot = pivotIn(*own, joint.object().toWorld(joint.anchor_));
    const btVector3 connectedPivot =
        pivotIn(*connected, other ? other->object().toWorld(record.connectedAnchor) : record.connectedAnchor);
    if (const auto* spring = dynamic_cast<const SpringJoint3D*>(&joint)) {
        springs_.push_back({spring, own, ownPivot, connected, connectedPivot});
        return;
    }
    // Any joint that is not a spring is taken to be a hinge; a further kind needs its own branch
    // before this cast.
    const Vec3 ownAxis = joint.object().rotation() * static_cast<const HingeJoint3D&>(joint).axis();
    const Vec3 connectedAxis = other ? other->object().rotation() * record.connectedAxis : record.connectedAxis;
    auto& hinge = hinges_[joint.id()];
    hinge = std::make_unique<btHingeConstraint>(*own, *connected, ownPivot, connectedPivot, axisIn(*own, ownAxis),
                                                axisIn(*connected, connectedAxis));
    // The library's default spreads the pivot between the bodies, which bleeds energy from a pendulum.
    hinge->setUseFrameOffset(false);
    // The flag stops the two joined bodies from colliding with each other.
    world_.addConstraint(hinge.get(), true);
    disturbed_ = true;
}

void Solver::drive(const Mover& mover) {
    const Body3D& body = *mover.body;
    btRigidBody& native = mover.actor->native();
    const Freeze3D freeze = body.freeze();
    const btVector3 freeAxes(!freeze.x, !freeze.y, !freeze.z);
    const btVector3 freeTurns(!freeze.rotationX, !freeze.rotationY, !freeze.rotationZ);
    const btVector3 gravity = toNative(space_.gravity * tame(body.gravityScale()));
    const btVector3 velocity = toNative(body.velocity_) * freeAxes;
    const btVector3 spin = toNative(body.angularVelocity_ * radians(1)) * freeTurns;
    // Has to be worked out before the setters below make both sides equal. Spin gets a tolerance,
    // 1e-4 radians per second, because it is stored in degrees and rounds on the way.
    const bool pushed = body.force_ != Vec3{0} || body.torque_ != Vec3{0} || velocity != native.getLinearVelocity() ||
                        spin.distance2(native.getAngularVelocity()) > 1e-8f;
    if (disturbed_ || pushed || gravity != native.getGravity()) native.activate();
    native.setLinearFactor(freeAxes);
    native.setAngularFactor(freeTurns);
    native.setGravity(gravity);
    native.setLinearVelocity(velocity);
    native.setAngularVelocity(spin);
}

int Solver::substepsFor(const std::vector<Mover>& movers) const {
    float substeps = leastSubsteps;
    for (const auto& [body, actor, departure] : movers) {
        const float speed = body->speed() + length(body->force_) / body->mass() * clock::fixedDelta;
        const float needed = std::ceil(2 * speed * clock::fixedDelta / actor->thickness());
        const float most = body->options_.continuous ? mostContinuousSubsteps : mostSubsteps;
        substeps = std::max(substeps, std::min(needed, most));
    }
    return static_cast<int>(substeps);
}

void Solver::advance(const std::vector<Mover>& movers, float duration) {
    // Dividing instead of subtracting means no damping, however strong, can reverse a velocity: 2
    // over 0.01 seconds gives 1 / 1.02. Negative damping counts as none.
    const auto damped = [&](float damping) { return 1 / (1 + duration * std::max(tame(damping), 0.f)); };
    for (const auto& [body, actor, departure] : movers) {
        btRigidBody& native = actor->native();
        native.setLinearVelocity(native.getLinearVelocity() * damped(body->linearDamping()));
        native.setAngularVelocity(native.getAngularVelocity() * damped(body->angularDamping()));
        // Bullet clears forces at the end of stepSimulation, so they are applied again for each
        // substep.
        native.applyCentralForce(toNative(body->force_));
        native.applyTorque(toNative(body->torque_));
    }
    for (const auto& [joint, own, ownPivot, connected, connectedPivot] : springs_) {
        pull(*joint, *own, own->getCenterOfMassTransform() * ownPivot, *connected,
             connected->getCenterOfMassTransform() * connectedPivot, duration);
    }
    // Zero as the substep limit makes Bullet take exactly one step of this duration, without its
    // own fixed step and interpolation.
    world_.stepSimulation(duration, 0);
}

void Solver::arrive(const Mover& mover) {
    Body3D& body = *mover.body;
    Actor& actor = *mover.actor;
    body.velocity_ = tame(fromNative(actor.native().getLinearVelocity()));
    body.angularVelocity_ = tame(fromNative(actor.native().getAngularVelocity())) * degrees(1);
    // A force lasts for one step, whether or not the body moved.
    body.force_ = body.torque_ = Vec3{0};

    Object& object = body.object();
    const Pose pose = actor.pose();
    // A body keeps its place when the body above it moves.
    const bool carriedOff = Pose::of(object) != actor.objectPose;
    // Leaving an unmoved object unwritten keeps it from looking changed to the next refresh.
    if (pose == mover.departure && !carriedOff) return;
    const auto before = physics::LocalPose::of(object);
    object.setPosition(tame(pose.position));
    // Angles are rewritten only for a real turn, sparing the others a round trip through Euler
    // angles.
    if (carriedOff || pose.rotation != mover.departure.rotation) {
        const Quat above = object.parent() ? object.parent()->rotation() : noRotation;
        object.setLocalEuler(toEuler(glm::conjugate(above) * pose.rotation));
    }
    // Read back from the object, not copied from the pose: the setters round, and the slightest
    // difference would make the next step teleport the body and wake everything.
    actor.objectPose = Pose::of(object);
    if (body.options_.smoothed) physics::noteStepped(object, before);
}

} // namespace fb::physics3d
