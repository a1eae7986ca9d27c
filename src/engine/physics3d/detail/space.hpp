#pragma once

#include "engine/physics/contact_ledger.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/detail/solid.hpp"
#include "engine/physics3d/joint.hpp"

#include <glm/gtc/quaternion.hpp>

namespace fb::physics3d {

/// A place and an orientation, without scale.
struct Pose {
    Vec3 position{0};
    Quat rotation = noRotation;

    static Pose of(const Object& object) { return {object.position(), object.rotation()}; }
    Vec3 toWorld(Vec3 point) const { return position + rotation * point; }
    Vec3 toLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - position); }
    Solid toLocal(const Solid& solid) const { return solid.placed(toLocal(Vec3{0}), glm::conjugate(rotation)); }
    bool operator==(const Pose&) const = default;
};

/// How a body's mass is spread, in its own pose.
struct Balance {
    Vec3 centre{0};
    Vec3 inertiaPerMass{1};
};

Balance balanceOf(const Body3D& body);

struct ColliderRecord {
    Collider3D* collider;
    Ref<Body3D> owner;
    bool dynamic = false;
    std::uint32_t poseVersion = 0;
    Layer layer;
    bool stale = true;
    Solid world;
    Vec3 reach{0};
    /// Its contacts are to be checked at the next step.
    bool moved = false;
    /// Its owner or a setting has changed since the last step.
    bool reconfigured = true;

    bool takesPart() const { return reach != Vec3{0}; }
};

struct JointRecord {
    Joint3D* joint;
    /// Where the anchor and the hinge's axis lay in the connected object, or in the world, when the two were joined.
    Vec3 connectedAnchor;
    Vec3 connectedAxis;
};

/// Keeps up with where every 3D collider is, and finds the overlaps of triggers. A solver exists only while there is
/// a body that is not kinematic. Scenes have a few dozen of these colliders, so they are simply searched in turn.
class Space {
public:
    Space();
    ~Space();

    void add(Body3D& body);
    void remove(Body3D& body);
    void add(Collider3D& collider);
    void remove(Collider3D& collider);
    void add(Joint3D& joint);
    void remove(Joint3D& joint);
    void invalidate(const Collider3D& collider);
    /// Has every collider look again for its body, and at whether that is kinematic.
    void reviewColliders() { ownersStale_ = true; }

    /// Catches up with whatever has changed in the scene.
    void refresh();
    const std::map<std::uint64_t, ColliderRecord>& colliders() const { return colliders_; }
    void step();

    Vec3 gravity = normalGravity;
    physics::ContactLedger<Collider3D, Vec3> contacts;

private:
    friend class Solver;

    void findOwner(ColliderRecord& record);
    bool needsSolver() const;
    void findContacts();
    void checkPair(const ColliderRecord& mover, const ColliderRecord& other);

    // All by component id, so that everything happens in the order in which things were made.
    std::map<std::uint64_t, Body3D*> bodies_;
    std::map<std::uint64_t, ColliderRecord> colliders_;
    std::map<std::uint64_t, JointRecord> joints_;
    std::unique_ptr<Solver> solver_;
    bool ownersStale_ = false;
    std::uint32_t layerRulesVersion_ = 0;
};

Space& space();

} // namespace fb::physics3d
