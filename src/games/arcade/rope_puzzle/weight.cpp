/*
 * Contacts drive a weight that hangs from a rope's end by a hinge. Triggers that it enters knock
 * cans over, destroy it, push it or switch on a further rope; solid collisions set off a bomb or
 * let a fan carry it. Landing on a bomb enables the collider on the bomb's first child, and
 * bombscript then throws the cans that this collider meets.
 */
#include "games/arcade/rope_puzzle/weight.hpp"

#include "engine/core/clock.hpp"
#include "engine/render/mesh3d/mesh_renderer.hpp"

namespace fb::rope_puzzle {
namespace {

// Indexed by Direction, so the order must match the enumerators: crossleft is 3 and gives {-0.7,
// -0.7}.
const Vec2 fanDirections[] = {{0.4f, 0.4f}, {1, 0}, {-1, 0}, {-0.7f, -0.7f}};
const Vec2 blastImpulse{4, 4};
constexpr float thrustShare = 0.4f;
constexpr float massAfterFan = 40;

/// A can has one renderer for each of its materials: the tin, the label and the label's stripe.
void knockOver(Object& can, Color label, Vec2 impulse) {
    can.require<BoxCollider>().setTrigger(false);
    const auto parts = can.child(0).allInChildren<MeshRenderer>();
    parts.at(1)->material.color = label;
    parts.at(2)->material.color = colors::white;
    can.require<Body2D>().setType(BodyType::Dynamic).addImpulse(impulse);
}

} // namespace

void weightscript::start() {
    fandirection = fanDirections[direction];
    if (boxactive) box = object().get<BoxCollider>();
    rbown = object().require<Body2D>();
}

void weightscript::connectendrope(Body2D& endrb) {
    addHinge(object(), {.connected = endrb, .connectedAnchor = Vec2{0, -distancefromchain}});
}

void weightscript::onTriggerEnter(Collider2D& other) {
    Object& met = other.object();
    // The scalar fills both axes: the default thrust of 7 gives {2.8, 2.8}.
    const Vec2 push(thrust * thrustShare);
    if (met.hasTag(tags::can)) {
        instantiate(particleeffect, met.position()).destroy(3);
        knockOver(met, colors::black, push);
    } else if (met.hasTag(tags::check)) {
        object().destroy();
    } else if (met.hasTag(tags::bomb)) {
        rbown->addImpulse(push);
    } else if (met.hasTag(tags::joinrope) && !met.require<rope>().enabled()) {
        met.require<CircleCollider>().setEnabled(false);
        met.require<rope>().setEnabled(true);
    }
}

void weightscript::onCollisionEnter(const Collision2D& collision) {
    // This has to come before the bomb, as landOnBomb makes the body kinematic and that must hold
    // in the end.
    if (stoprot) rbown->setType(BodyType::Dynamic).setFreeze({});
    if (collision.hasTag(tags::bomb)) landOnBomb(collision.object());
    if (collision.hasTag(tags::fan)) rideFan(collision.object());
}

void weightscript::landOnBomb(Object& bomb) {
    bomb.require<BoxCollider>().setEnabled(false);
    bomb.child(0).require<BoxCollider>().setEnabled(true);
    rbown->setType(BodyType::Kinematic);
    if (destroyball) object().destroy();
}

void weightscript::rideFan(const Object& fan) {
    // The impulse is given at mass 1, so the speed gained is fanspeed times the direction; at 40
    // it would be a fortieth of that.
    rbown->setMass(1).addImpulse(fanspeed * fandirection).setMass(massAfterFan);
    instantiate(faneffect, fan.position(), fan.rotation()).destroy(2);
}

void bombscript::start() {
    ownbox = object().require<BoxCollider>();
    reach_ = object().child(0);
    blasteffect->setActive(false);
}

void bombscript::onTriggerEnter(Collider2D& other) {
    if (!other.object().hasTag(tags::can)) return;
    knockOver(other.object(), {1, 0, 0, 1}, blastImpulse);
    blasteffect->setActive(true);
    // A doomed collider reports nothing more, and the other cans within reach are still to be heard of.
    if (reach_) reach_->destroy(clock::fixedDelta);
    if (ownbox) ownbox->remove();
}

} // namespace fb::rope_puzzle
