#pragma once

#include "engine/core/object.hpp"

#include <span>

namespace fb::physics {

/// Two solid colliders that touch, as one of them sees it.
template <class Collider, class Vector>
struct Collision {
    Collider& own;
    Collider& other;
    /// The middle of `points`, of which there are one or two.
    Vector point;
    std::span<const Vector> points;
    /// Points away from the other collider.
    Vector normal;
    /// How the other moved as seen from this one, before they pushed each other.
    Vector relativeVelocity;

    /// The other collider's own object, which need not be its body's.
    Object& object() const { return other.object(); }
    bool hasTag(std::string_view tag) const { return object().hasTag(tag); }
    float speed() const { return length(relativeVelocity); }
};

/// Inherited by a component that wants to hear about the contacts of the colliders on its object and, if a body is
/// there, of all the colliders of that body.
///
/// Both sides hear after the physics step, once for each pair of colliders, and may change anything in the world.
/// `Stay` comes on every later step, also at rest. `Exit` also comes, at once, when either collider is switched off
/// or hidden, and at the end of the frame when the other is destroyed. A disabled component hears nothing.
template <class Collider, class Vector>
class ContactListener {
public:
    virtual void onCollisionEnter(const Collision<Collider, Vector>&) {}
    virtual void onCollisionStay(const Collision<Collider, Vector>&) { hearsCollisionStay_ = false; }
    virtual void onCollisionExit(const Collision<Collider, Vector>&) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) { hearsTriggerStay_ = false; }
    virtual void onTriggerExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;

private:
    template <class, class>
    friend class ContactLedger;

    // A stay that is not overridden takes itself off the list, so resting pairs cost nothing.
    bool hearsCollisionStay_ = true;
    bool hearsTriggerStay_ = true;
};

} // namespace fb::physics
