#pragma once

#include "engine/physics/contact_ledger.hpp"
#include "engine/physics2d/detail/records.hpp"

class b2DynamicTree;

namespace fb::physics2d {

/// Keeps up with where every 2D collider is, and finds the contacts that push nothing. Scenes that only pick or use
/// triggers need no more; a solver is made while some body has to move.
class Space {
public:
    static constexpr Vec2 normalGravity{0, -9.81f};

    Space();
    ~Space();

    void add(Body2D& body);
    void remove(Body2D& body);
    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void add(Joint2D& joint);
    void remove(Joint2D& joint);
    void invalidate(const Collider2D& collider);
    /// Has every collider look again for its body, and at that body's type.
    void reviewColliders() { ownersStale_ = true; }

    /// Catches up with whatever has changed in the scene.
    void refresh();
    /// The colliders whose bounds meet the area, as they were made.
    std::vector<ColliderRecord*> near(const Rect& area) const;
    BodyRecord* recordOf(const Body2D* body);
    Balance balanceOf(const Body2D& body);

    void step();

    Vec2 gravity = normalGravity;
    physics::ContactLedger<Collider2D, Vec2> contacts;

private:
    friend class Solver;

    void refresh(BodyRecord& record);
    void refresh(ColliderRecord& record);
    void findOwner(ColliderRecord& record);
    void setOwner(ColliderRecord& record, BodyRecord* owner);
    void place(ColliderRecord& record);
    void markMoved(ColliderRecord& record);
    std::vector<ColliderRecord*> movedColliders();

    bool needsSolver() const;
    void findContacts();
    void checkPair(const ColliderRecord& mover, const ColliderRecord& other);
    bool areJoined(const BodyRecord* a, const BodyRecord* b) const;

    // All by component id, so that everything happens in the order in which things were made.
    std::map<std::uint64_t, BodyRecord> bodies_;
    std::map<std::uint64_t, ColliderRecord> colliders_;
    std::map<std::uint64_t, JointRecord> joints_;
    std::vector<std::uint64_t> moved_;
    /// `colliders_` once more, in a form that is quick to run through. Empty when it must be listed again.
    std::vector<ColliderRecord*> listed_;
    std::unique_ptr<b2DynamicTree> tree_;
    std::unique_ptr<Solver> solver_;
    bool ownersStale_ = false;
    std::uint32_t layerRulesVersion_ = 0;
};

Space& space();

} // namespace fb::physics2d
