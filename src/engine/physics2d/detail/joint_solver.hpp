#pragma once

#include "engine/physics2d/detail/native.hpp"
#include "engine/physics2d/detail/records.hpp"

#include <map>

namespace fb::physics2d {

/// The solver's share of the joints: it keeps a Box2D joint for each one whose two bodies are there.
class JointSolver : private b2DestructionListener {
public:
    JointSolver(Space& space, std::map<std::uint64_t, JointRecord>& records, b2World& world, b2Body& ground);

    void mirror();
    void readBack();
    /// Those that the last step has strained beyond their limits.
    std::vector<Ref<Joint2D>> broken() const;
    void remove(JointRecord& record);

private:
    void mirror(JointRecord& record);
    b2Joint* createHinge(const JointRecord& record, const JointRecord::Rest& rest, HingeJoint2D& hinge, b2Body& own,
                         b2Body& connected);
    b2Joint* createDistance(const JointRecord& record, const JointRecord::Rest& rest, const DistanceJoint2D& joint,
                            b2Body& own, b2Body& connected);

    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    Space& space_;
    std::map<std::uint64_t, JointRecord>& records_;
    b2World& world_;
    b2Body& ground_;
};

} // namespace fb::physics2d
