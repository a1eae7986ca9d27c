/*
 * Wraps one Bullet rigid body, built from a set of collider parts, and translates between object
 * poses and Bullet's transforms. Bullet places a body by its centre of mass and the engine by its
 * object's origin, so `balance_.centre` is taken off the child shapes and in `pose`, and added in
 * `transformAt`. Without a dynamic body the mass is 0, which Bullet treats as immovable. The
 * constructor adds the body to the world and the destructor removes it, so the world must outlive
 * the actor.
 */
#include "engine/physics3d/detail/actor.hpp"

#include "engine/physics/stepping.hpp"

namespace fb::physics3d {
namespace {

constexpr float thinnest = 1e-3f;
constexpr float restingSpeed = 0.02f;

btTransform nativeTransform(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, toNative(position));
}

std::unique_ptr<btCollisionShape> nativeShape(const Solid& solid) {
    // No radius means a box, whose flat sides are given a little thickness. A radius without a
    // half height means a sphere, and anything else a capsule.
    if (solid.radius == 0) {
        return std::make_unique<btBoxShape>(toNative(glm::max(solid.halfSize, thinnest / 2)));
    }
    if (solid.halfSize.y == 0) return std::make_unique<btSphereShape>(solid.radius);
    // Bullet's capsule height leaves out the caps: a half height of 0.5 gives 1, and with a radius
    // of 0.5 the whole stands 2 tall.
    return std::make_unique<btCapsuleShape>(solid.radius, 2 * solid.halfSize.y);
}

bool areAlike(const Solid& a, const Solid& b, Vec3 place) {
    // Rounding errors grow with distance from the origin, so the tolerance does too: a place 99
    // away contributes about 0.001.
    const float tolerance = 1e-5f * (1 + length(place) + length(a.halfSize) + a.radius);
    // The turn from one to the other. Its vector part is near zero for equal rotations, even where
    // the two quaternions have opposite signs.
    const Quat turn = glm::conjugate(a.rotation) * b.rotation;
    return distance(a.centre, b.centre) <= tolerance && distance(a.halfSize, b.halfSize) <= tolerance &&
           std::abs(a.radius - b.radius) <= tolerance && length(Vec3{turn.x, turn.y, turn.z}) <= 1e-4f;
}

} // namespace

Actor::Actor(btDiscreteDynamicsWorld& world, const Pose& pose, std::vector<Part> parts, const Body3D* dynamicBody)
    : objectPose(pose),
      world_(world),
      parts_(std::move(parts)),
      balance_(dynamicBody ? balanceOf(*dynamicBody) : Balance{}) {
    for (const Part& part : parts_) {
        // The compound holds plain pointers to its children, so `shapes_` has to keep them alive.
        btCollisionShape& shape = *shapes_.emplace_back(nativeShape(part.solid));
        shape.setUserPointer(part.collider);
        compound_.addChildShape(nativeTransform(part.solid.centre - balance_.centre, part.solid.rotation), &shape);
    }
    const float mass = dynamicBody ? dynamicBody->mass() : 0;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &compound_, toNative(balance_.inertiaPerMass * mass));
    info.m_startWorldTransform = transformAt(pose);
    info.m_linearSleepingThreshold = restingSpeed;
    // Divided by the reach of the shape, so that its outermost point is held to the same resting
    // speed: a reach of 2 gives 0.01 radians a second.
    info.m_angularSleepingThreshold = parts_.empty() ? restingSpeed : restingSpeed / compound_.getAngularMotionDisc();
    native_ = std::make_unique<btRigidBody>(info);
    // Has to be set before the body is added, when Bullet would give it the world's gravity.
    native_->setFlags(BT_DISABLE_WORLD_GRAVITY);
    native_->setCollisionFlags(native_->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // Actors without a dynamic body meet only the default group, so two of them never pair up. One
    // without parts meets nothing.
    const int group = dynamicBody ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
    const int meets = dynamicBody ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::DefaultFilter;
    world_.addRigidBody(native_.get(), group, parts_.empty() ? 0 : meets);
}

Actor::~Actor() {
    world_.removeRigidBody(native_.get());
}

bool Actor::hasParts(const std::vector<Part>& parts) const {
    return std::ranges::equal(parts_, parts, [&](const Part& a, const Part& b) {
        return a.id == b.id && areAlike(a.solid, b.solid, objectPose.position);
    });
}

float Actor::thickness() const {
    float least = physics::unlimited;
    for (const Part& part : parts_) least = std::min(least, part.solid.thickness());
    return std::max(least, thinnest);
}

Pose Actor::pose() const {
    const btTransform& transform = native_->getWorldTransform();
    const btQuaternion turn = transform.getRotation();
    const Quat rotation{turn.w(), turn.x(), turn.y(), turn.z()};
    // The centre is turned with the body before it is taken off. With a centre of (0, 1, 0), no
    // turn and Bullet's origin at height 5, the object is at 4.
    return {fromNative(transform.getOrigin()) - rotation * balance_.centre, rotation};
}

void Actor::teleport(const Pose& pose) {
    objectPose = pose;
    native_->setCenterOfMassTransform(transformAt(pose));
    // Brings the bounds in the broadphase along at once, rather than leaving them at the old place
    // until the next step.
    world_.updateSingleAabb(native_.get());
}

btTransform Actor::transformAt(const Pose& pose) const {
    return nativeTransform(physics::tame(pose.toWorld(balance_.centre)), pose.rotation);
}

} // namespace fb::physics3d
