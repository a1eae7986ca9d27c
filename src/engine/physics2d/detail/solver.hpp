#pragma once

#include "engine/physics2d/detail/joint_solver.hpp"

namespace fb::physics2d {

/// Mirrors the bodies and solid colliders of a space in Box2D, steps them, and moves their objects. Components keep
/// their own state and the mirror catches up only ahead of a step, so no game ever meets a locked world.
class Solver : private b2ContactFilter, private b2ContactListener {
public:
    explicit Solver(Space& space);
    ~Solver() override;

    /// Tells whether anything was awake.
    bool step();
    std::vector<Ref<Joint2D>> brokenJoints() const { return joints_.broken(); }
    bool isEmpty() const { return bodyCount_ == 0; }

    void remove(BodyRecord& record);
    void remove(ColliderRecord& record);
    void remove(JointRecord& record) { joints_.remove(record); }

private:
    /// A body as it enters a step.
    struct Departure {
        BodyRecord* record;
        int depth;
        Frame frame;
    };

    void mirrorScene();
    void mirror(BodyRecord& record);
    void mirror(ColliderRecord& record);
    void configure(BodyRecord& record);
    void layRail(BodyRecord& record);
    void drive(BodyRecord& record);
    void arrive(const Departure& departure);
    void moveObject(const Departure& departure);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* earlier) override;

    Space& space_;
    b2World world_;
    b2Body* ground_;
    JointSolver joints_;
    /// Bodies that were changed from outside, whose sleeping neighbours must wake.
    std::vector<b2Body*> disturbed_;
    int bodyCount_ = 0;
};

} // namespace fb::physics2d
