/*
 * Turns an animated enemy into a limp doll when it is hit, crushed or dropped, and handles its
 * faces, speech bubble and removal. Triggers are sorted into projectiles and scenery; those that
 * kill lead to Death, which clears the enemy tag, calls collapse and tells the level manager.
 * EnemyHeadShoot handles the head separately and can make the body collapse without killing it.
 * Two lists in the level manager are kept up to date: EnemyAllEnmy loses an enemy at its first
 * hit, EnemyAll at its death.
 */
#include "games/shooting/vevevi_zorezi/enemy.hpp"

#include "engine/animation/animation.hpp"
#include "engine/particles/particles.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/render.hpp"
#include "engine/tween/tween.hpp"
#include "games/shooting/vevevi_zorezi/controller.hpp"
#include "games/shooting/vevevi_zorezi/game_ui.hpp"
#include "games/shooting/vevevi_zorezi/level_manager.hpp"
#include "games/shooting/vevevi_zorezi/sound_manager.hpp"
#include "kit/showing.hpp"

namespace fb::vevevi_zorezi {
namespace {

using platform::Haptic;

// 0 is the normal mood; PlayScarryAnim draws from 1 upwards and PlayHappyAnim from 4 upwards.
constexpr char moodParameter[] = "enemyvalue";
constexpr float deadlyPlankSpeed = 1.5f;
constexpr float deadlyFallSpeed = 2;
constexpr float bubbleScale = 1.62f;
constexpr float fadeTime = 2;

} // namespace

void Enemy::start() {
    // Slightly different speeds keep a group from moving in step.
    Anim->setSpeed(dice().range(0.9f, 1.f));
    NormalFaceFun();
}

// Death sets the gravity scale of every part to 1, which makes this false from then on. collapse
// leaves the scale alone, so a limp enemy can still count as standing and be killed.
bool Enemy::stands() const {
    return Rb[1]->gravityScale() < 1;
}

void Enemy::fixedUpdate() {
    // A trigger may be reported after the landing has already slowed the body, so the speed before
    // the step is kept for meetScenery.
    speedBeforeStep_ = Rb[0]->speed();
    if (!limp_ && (!stands() || Rb[1]->isDynamic() || !object().hasTag(tags::enemy))) collapse();
}

void Enemy::collapse() {
    // Death, fixedUpdate and EnemyHeadShoot all call this; only the first call does the work.
    if (std::exchange(limp_, true)) return;
    Anim->reset();
    // A running animator would keep posing the parts against the physics.
    Anim->setEnabled(false);
    NormalcryFun();
    stand->setActive(false);
    if (carrier) object().setParent(scenes::root());
    // Read before the parts change type, so that the whole doll carries on with the motion of its
    // first part.
    const Vec2 velocity = Rb[0]->velocity();
    for (const Ref<Body2D>& part : Rb) {
        part->setType(BodyType::Dynamic).setFreeze({}).setVelocity(velocity);
        // Every part in Rb needs a child named "Solid".
        part->object().child("Solid").setActive(true);
        if (auto* joint = part->object().get<HingeJoint2D>()) joint->setEnabled(true);
    }
    // Without a nudge the doll could stay balanced on its feet.
    Rb[0]->setAngularVelocity(velocity.x < 0 ? 120 : -120);
}

void Enemy::onTriggerEnter(Collider2D& other) {
    if (isProjectile(other.object())) {
        meetProjectile(other);
    } else {
        meetScenery(other.object());
    }
}

void Enemy::meetProjectile(Collider2D& projectile) {
    const Object& other = projectile.object();
    if (other.hasTag(tags::bullet)) {
        hit(projectile);
        hud().playHaptic(Haptic::LightImpact);
        fallIfStanding();
        // Pushed after the fall, since collapse is what makes the parts dynamic and sets their
        // velocity.
        pushAwayFrom(other);
    } else if (other.hasTag(tags::rocket)) {
        hit(projectile);
        hud().playHaptic(Haptic::HeavyImpact);
        Anim->setEnabled(false);
        fallIfStanding();
    } else if (other.hasTag(tags::grenade)) {
        hud().playHaptic(Haptic::HeavyImpact);
        kit::show(Head, false);
        Anim->setEnabled(false);
    } else if (controller().isSpecialLevel()) {
        shootDown(projectile);
    } else {
        hit(projectile);
        fallIfStanding();
    }
}

void Enemy::meetScenery(const Object& other) {
    const auto* body = other.get<Body2D>();
    // A plank kills only while it moves faster than 1.5, so one lying still can be touched without
    // harm.
    const bool crushed =
        (other.hasTag(tags::plank) || other.hasTag(tags::boxPlank)) && body && body->speed() > deadlyPlankSpeed;
    if (crushed || (other.hasTag(tags::obstacle) && stands())) {
        markHit();
        Death();
    } else if (other.hasTag(tags::ground) && std::max(speedBeforeStep_, Rb[0]->speed()) > deadlyFallSpeed) {
        std::erase(levelManager().EnemyAllEnmy, Ref(this));
        Death();
    } else if (other.hasTag(tags::upWall)) {
        markHit();
        if (Rb[0]->gravityScale() < 3) Death();
        Rb[0]->addImpulse({10, 1});
    }
}

void Enemy::shootDown(Collider2D& projectile) {
    // The tag goes first, because an enemy counts as alive for as long as it bears it.
    object().setTag(tags::none);
    kit::show(Head, false);
    if (!std::exchange(CallOnlyOnce, true)) ShowBlood(projectile.closestPoint(object().position()));
    hud().CameraShakeSmall();
    hud().playHaptic(Haptic::MediumImpact);
    object().setParent(scenes::root());
    if (ParentTrails) ParentTrails->setEnabled(false);
    if (!specialLvlPartical.empty()) {
        ParticleSystem& effect = *specialLvlPartical.at(dice().range(0, 3));
        // Detached, so that the effect does not tumble along with the falling body.
        effect.object().setParent(scenes::root());
        effect.play();
    }
    fallIfStanding();
    pushAwayFrom(projectile.object());
}

void Enemy::hit(const Collider2D& projectile) {
    markHit();
    ShowBlood(projectile.closestPoint(object().position()));
}

void Enemy::markHit() {
    kit::show(Head, false);
    // Erasing an enemy that has already left the list does nothing, so repeated hits are harmless.
    std::erase(levelManager().EnemyAllEnmy, Ref(this));
}

void Enemy::fallIfStanding() {
    OfflegFun();
    // Further hits on a fallen enemy do not kill it again.
    if (stands()) Death();
}

void Enemy::pushAwayFrom(const Object& other) {
    const Vec3 away = object().position() - other.position();
    // Only the side matters, not the distance; an equal position counts as left and down.
    Rb[0]->addImpulse({away.x > 0 ? 10 : -10, away.y > 0 ? 0.3f : -0.1f});
}

void Enemy::ShowBlood(Vec2 point) {
    ParticleSystem& effect = *(controller().IsBlood ? bloodParticles : bloodSplash);
    effect.object().setPosition(point);
    effect.play();
}

void Enemy::Death() {
    // Set once the enemy is dead, so that several triggers in one moment count as a single death.
    if (std::exchange(canDiy, true)) return;
    object().setTag(tags::none);
    collapse();
    DumySp->setActive(false);
    ActiveSp->object().setActive(true);
    OfflegFun();
    SadFaceFun();

    levelManager().CheckEnemyCount();
    sounds().PlayEnemyDeath();
    std::erase(levelManager().EnemyAll, Ref(this));
    for (const Ref<Body2D>& part : Rb) part->setGravityScale(1);
    // The short delay lets a head hit from the same shot set IsHeadShoot first, which suppresses
    // the bubble.
    after(0.03f, &Enemy::ShowVoiceOverText);
    if (controller().isSpecialLevel()) after(3, &Enemy::FadeCalling);
}

void Enemy::ShowVoiceOverText() {
    if (enemyHeadShoot->IsHeadShoot) return;
    // Moved to the root to stay upright while the body rolls; DestroyEnemy therefore has to remove
    // it separately.
    VoiceObject->setParent(scenes::root());
    VoiceObject->setScale(bubbleScale).setLocalAngle(0);
    VoiceSp->sprite = dice().pick(controller().VoiceSP);
    VoiceObject->setActive(true);
}

void Enemy::FadeCalling() {
    for (const Ref<SpriteRenderer>& picture : FadeSprite) {
        tween::color(picture, colors::white.withAlpha(0), fadeTime).ease(Ease::Linear);
    }
    // On special levels the enemy is gone 5 s after its death: 3 s of waiting and 2 s of fading.
    after(fadeTime, &Enemy::DestroyEnemy);
}

void Enemy::DestroyEnemy() {
    VoiceObject->destroy();
    object().destroy();
}

void Enemy::showFace(Ref<Object> face) {
    for (const Ref<Object>& each : {happyFace, SadFace, NormalFace, NormalFace1, Cryface})
        kit::show(each, each == face);
}

void Enemy::PlayHappyAnim() {
    Anim->setInt(moodParameter, dice().range(4, 7));
}

void Enemy::PlayScarryAnim() {
    IsEngryAnimOn = true;
    Anim->setInt(moodParameter, dice().range(1, 4));
}

void Enemy::PlayNormalAnim() {
    // Ends only a scare, so a happy animation is not cut short.
    if (IsEngryAnimOn) PlayNormalAnim_1();
}

void Enemy::PlayNormalAnim_1() {
    IsEngryAnimOn = false;
    Anim->setInt(moodParameter, 0);
}

void Enemy::RandAinmPlay() {
    hud().PlayEnemyAngryAnim(object());
}

void Enemy::OfflegFun() {
    kit::showAll(Offleg, false);
    kit::showAll(Onleg, true);
}

void EnemyHeadShoot::restoreScale() {
    // Looks at the grandparent, so it must run before the head moves to the root. A mirrored
    // figure keeps its scale.
    if (Parent->parent()->scale().x > 0) Parent->setScale(1);
}

void EnemyHeadShoot::onTriggerEnter(Collider2D& other) {
    if (!other.object().hasTag(tags::bullet)) return;
    IsHeadShoot = true;
    sounds().PlayheadShootSound();
    // Waits a moment so that the body's own trigger can take this enemy off the list that
    // HeadShootPlay checks.
    after(0.05f, &EnemyHeadShoot::HeadShootPlay);

    if (enemy) {
        enemy->collapse();
        kit::show(enemy->VoiceObject, false);
    }
    restoreScale();
    Parent->setParent(scenes::root());
    HeadShootAnim->setTrigger("head");
    if (HeadHindJoind) {
        // So low a limit lets the joint snap under almost any load, and the wide angle lets the
        // head swing until then.
        HeadHindJoind->setBreakForce(0.1f);
        HeadHindJoind->setBreakTorque(0.1f);
        HeadHindJoind->setLimits(HingeLimits{0, 360});
    }
    Rb->addImpulse({6, 0.3f});
}

void EnemyHeadShoot::HeadShootPlay() {
    if (levelManager().EnemyAllEnmy.empty()) hud().SlowEffects();
}

void StopArm::onCollisionEnter(const Collision2D& collision) {
    if (collision.object().name() != armName) return;
    hingeJoint2D->setMotorOn(true);
    // Switches itself off after starting the motor, so the arm triggers this once.
    object().setActive(false);
}

} // namespace fb::vevevi_zorezi
