/*
 * Decides what projectiles, barrels and crates do when they touch something, going by the tags of
 * both sides. Whatever blows up goes through detonate(), which shows the effect, calls the type's
 * own Explode() and then has the level count its enemies. Explode() in turn relies on blast(),
 * which pushes bodies and marks enemies as killed by clearing their tag.
 */
#include "games/shooting/vevevi_zorezi/projectiles.hpp"

#include "engine/animation/animation.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "games/shooting/vevevi_zorezi/enemy.hpp"
#include "games/shooting/vevevi_zorezi/game_ui.hpp"
#include "games/shooting/vevevi_zorezi/level_manager.hpp"
#include "games/shooting/vevevi_zorezi/sound_manager.hpp"

namespace fb::vevevi_zorezi {
namespace {

constexpr float effectLife = 0.8f;
constexpr float fuseTime = 4;

bool isCrate(const Object& object) {
    return object.hasTag(tags::box) || object.hasTag(tags::boxwood);
}

bool isFloorOrPlank(const Object& object) {
    return object.hasTag(tags::ground) || object.hasTag(tags::plank) || object.hasTag(tags::boxPlank);
}

} // namespace

Object& touchedObject(const Collision2D& collision) {
    const Body2D* body = collision.other.body();
    return body ? body->object() : collision.object();
}

std::vector<Object*> Explosive::blast() {
    const Vec2 centre = object().position();
    std::vector<Object*> killed;
    for (const Collider2D* collider : physics2d::overlapCircleAll(centre, radius)) {
        Object& caught = collider->object();
        // The push grows with the distance from the centre: with a power of 10, a body 0.5 away
        // gets an impulse of 5 and one at the very centre gets none. Setting the gravity scale
        // also makes a body fall that had been floating.
        if (auto* body = caught.get<Body2D>()) body->setGravityScale(1).addImpulse((body->position() - centre) * power);
        if (!caught.hasTag(tags::enemy)) continue;
        hud().CameraShake();
        // Clearing the tag keeps an enemy from being killed twice, whether by a second collider in
        // this same loop or by a later blast.
        killed.push_back(&caught.setTag(tags::none));
    }
    return killed;
}

void Explosive::showExplosion() {
    instantiate(explosionEffect, object().position()).destroy(effectLife);
}

void Explosive::detonate() {
    showExplosion();
    Explode();
    // The count must follow Explode(), which is what takes the tag from the killed.
    levelManager().CheckEnemyCount();
    object().destroy();
}

void Bullet::start() {
    // Other projectiles have no fuse; the player gives them a lifetime at launch.
    if (object().hasTag(tags::grenade)) after(fuseTime, &Bullet::DestroyGenrate);
}

void Bullet::DestroyGenrate() {
    sounds().PlayexplodeHitGernadeSound();
    detonate();
}

void Bullet::onCollisionEnter(const Collision2D& collision) {
    Object& other = touchedObject(collision);
    if (object().hasTag(tags::rocket)) hitAsRocket(other);
    if (object().hasTag(tags::grenade)) hitAsGrenade(other);
    if (object().hasTag(tags::machineGun)) hitAsMachineGun(other);
    if (object().hasTag(tags::bullet)) hitAsPistol(other);
    // Stays after the handlers above, which still read the crate's tags. A crate goes whichever
    // weapon hit it.
    if (isCrate(other)) other.destroy();
    if (other.hasTag(tags::head)) sounds().PlayheadShootSound();
}

void Bullet::hitAsRocket(Object& other) {
    if (other.hasTag(tags::box) || isFloorOrPlank(other)) {
        sounds().PlayexplodeHitSound();
        detonate();
    } else if (other.hasTag(tags::tnt)) {
        // The barrel explodes by its own collision handler, so the rocket leaves without a blast
        // of its own.
        sounds().PlayexplodeHitSound();
        object().destroy();
    } else if (other.hasTag(tags::boxwood)) {
        // A wooden crate does not stop a rocket: the crate is destroyed by the caller, and the
        // speed lost in the collision is given back along the rocket's own direction.
        object().require<Body2D>().setVelocity(Vec2(object().right()) * controller().BazukaSpeed);
    }
}

// Floors and planks are not handled, so the grenade bounces or lies there until its fuse ends.
void Bullet::hitAsGrenade(Object& other) {
    if (isCrate(other)) {
        DestroyGenrate();
    } else if (other.hasTag(tags::tnt)) {
        sounds().PlayexplodeHitGernadeSound();
        object().destroy();
    }
}

void Bullet::hitAsMachineGun(Object& other) {
    const bool smallHit = isCrate(other) || isFloorOrPlank(other) || other.hasTag(tags::upWall);
    if (!smallHit && !other.hasTag(tags::tnt)) return;
    sounds().PlayexplodeHitSound();
    // Only the effect is shown, without a blast. At a barrel even that is left out, as the barrel
    // shows its own.
    if (smallHit) showExplosion();
    object().destroy();
}

// Makes sounds only. The bullet is not destroyed here and flies on until its lifetime is over.
void Bullet::hitAsPistol(Object& other) {
    if (isCrate(other)) sounds().PlayplayBoxhitSound();
    if (other.hasTag(tags::ground)) sounds().PlaygroundHitSound();
    if (other.hasTag(tags::plank)) sounds().PlayplankHitSound();
    if (other.hasTag(tags::boxPlank)) sounds().PlayMetalplankHitSound();
    if (other.hasTag(tags::tnt)) sounds().PlayexplodeHitSound();
}

void Bullet::onTriggerEnter(Collider2D& other) {
    if (object().hasTag(tags::rocket) && other.object().hasTag(tags::enemy)) {
        sounds().PlayexplodeHitSound();
        detonate();
    } else if (object().hasTag(tags::bullet)) {
        sounds().PlayplayBoxhitSound();
    }
}

void Tnt::Explode() {
    for (const Object* killed : blast()) {
        // A killed object may lack an Enemy component, hence the test.
        if (auto* enemy = killed->get<Enemy>()) enemy->Anim->setEnabled(false);
    }
}

void Tnt::onCollisionEnter(const Collision2D& collision) {
    const Object& other = touchedObject(collision);
    if (isProjectile(other)) detonate();
    for (const bool setsItOff : {other.hasTag(tags::enemy), CanExplodWithOher}) {
        if (!setsItOff) continue;
        sounds().PlayexplodeHitSound();
        detonate();
    }
}

void Tnt::onTriggerEnter(Collider2D&) {
    if (!CanExplodWithOher) return;
    sounds().PlayexplodeHitSound();
    detonate();
}

void Tntbox::onCollisionEnter(const Collision2D& collision) {
    // The crate is not removed here, unlike in the trigger handler below. Without an effect set,
    // both handlers do nothing.
    if (explosionEffect && collision.hasTag(tags::bullet)) instantiate(explosionEffect, object().position());
}

void Tntbox::onTriggerEnter(Collider2D& other) {
    if (!explosionEffect || !(other.object().hasTag(tags::rocket) || other.object().hasTag(tags::bullet))) return;
    instantiate(explosionEffect, object().position());
    object().destroy();
}

void ExplosionEffects::start() {
    // Drawn once, outside the loop, so the pieces fly together; as the impulse is equal too,
    // heavier pieces move more slowly.
    const Vec2 way = normalized(dice().insideCircle());
    for (const Ref<Body2D>& piece : ChildRigibody) piece->addImpulse(way * power);
}

} // namespace fb::vevevi_zorezi
