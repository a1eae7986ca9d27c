#pragma once

#include "engine/physics2d/collider.hpp"
#include "engine/physics2d/detail/pose.hpp"
#include "engine/physics2d/joint.hpp"

class b2Body;
class b2Fixture;
class b2Joint;

/// What the simulation remembers about each live component. A record goes when its component is disabled, so the
/// pointers between them never dangle.
namespace fb::physics2d {

struct ColliderRecord;

struct BodyRecord {
    Body2D* body;
    std::vector<ColliderRecord*> colliders;
    Frame frame;
    std::uint32_t poseVersion = 0;
    /// Moved by something other than the solver, which has yet to hear of it.
    bool teleported = true;
    /// Its mass is spread differently than the solver knows.
    bool reshaped = true;

    b2Body* native = nullptr;
    /// Holds it on its frozen axes.
    b2Joint* rail = nullptr;

    bool takesPart() const { return body->isSimulated() && isWithinWorld(frame.origin); }
};

struct ColliderRecord {
    // The first four are read for every collider at every step and query.
    Object* object;
    std::uint32_t poseVersion = 0;
    Layer layer;
    bool stale = true;

    Collider2D* collider;
    BodyRecord* owner = nullptr;
    BodyType type = BodyType::Static;
    /// The owner's frame, or its own object's. The shape lies in it, so that moving reshapes nothing.
    Frame frame;
    Mapping mapping;
    Rect rect;
    Shape shape;
    /// Empty while the collider takes no part.
    std::vector<Piece> worldPieces;
    Rect bounds;
    /// Where a sweeping collider was at the last step.
    std::vector<Piece> earlierPieces;
    int proxy = -1;
    /// Its contacts are to be checked at the next step.
    bool moved = false;
    /// Its fixtures are to be made anew.
    bool reshaped = true;

    /// The static body of a solid collider without an owner.
    b2Body* ownNative = nullptr;
    std::vector<b2Fixture*> fixtures;

    std::uint64_t id() const { return collider->id(); }
};

struct JointRecord {
    /// What a joint takes from the way its bodies stand at its first step.
    struct Rest {
        Vec2 connectedAnchor;
        float relativeRadians;
        float length;
    };

    Joint2D* joint;
    std::optional<Rest> rest;
    b2Joint* native = nullptr;
    /// The anchors that `native` was made with, in the frames of the two bodies.
    Vec2 ownAnchor{0};
    Vec2 connectedAnchor{0};
};

/// How a body's mass is spread.
struct Balance {
    Vec2 centre{0};
    float inertiaPerMass = 1;
};

} // namespace fb::physics2d
