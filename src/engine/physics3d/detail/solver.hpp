#pragma once

#include "engine/physics3d/detail/actor.hpp"

namespace fb::physics3d {

/// Mirrors the bodies and solid colliders of a space in Bullet, steps them, and moves their objects. Components keep
/// their own state and the mirror catches up only ahead of a step.
class Solver {
public:
    explicit Solver(Space& space);
    ~Solver();

    void step();
    /// Drops what stands for a body or a joint.
    void forget(std::uint64_t id);

private:
    struct Spring {
        const SpringJoint3D* joint;
        btRigidBody* own;
        btVector3 ownPivot;
        btRigidBody* connected;
        btVector3 connectedPivot;
    };
    struct Mover {
        Body3D* body;
        Actor* actor;
        Pose departure;
    };

    void mirrorScene();
    void mirror(std::uint64_t id, const Object& object, std::vector<Actor::Part>&& parts, Body3D* body, bool remake);
    void mirror(const JointRecord& record);
    btRigidBody* nativeOf(const Body3D* body);
    void drive(const Mover& mover);
    int substepsFor(const std::vector<Mover>& movers) const;
    void advance(const std::vector<Mover>& movers, float duration);
    void arrive(const Mover& mover);

    Space& space_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver constraintSolver_;
    btDiscreteDynamicsWorld world_;
    /// The far end of joints to the world.
    Actor ground_;
    /// By the id of the body, or of the collider that has none.
    std::map<std::uint64_t, Actor> actors_;
    std::map<std::uint64_t, std::unique_ptr<btHingeConstraint>> hinges_;
    std::vector<Spring> springs_;
    /// Something was changed from outside, so nothing may sleep through the next step.
    bool disturbed_ = true;
};

} // namespace fb::physics3d
