#pragma once

#include "engine/physics2d/collider.hpp"
#include "games/shooting/vevevi_zorezi/common.hpp"

namespace fb::vevevi_zorezi {

class EnemyHeadShoot;

/// A rag doll that stands stiff until something fells it. It sits on the trunk, whose trigger covers the whole figure.
class Enemy : public Component, public ContactListener2D {
public:
    void Death();
    /// Lets go of the limbs. Dying does so, and so does whatever throws or drops the figure.
    void collapse();
    void ShowBlood(Vec2 point);

    void SadFaceFun() { showFace(SadFace); }
    void NormalFaceFun() { showFace(NormalFace); }
    void NormalFace_1Fun() { showFace(NormalFace1); }
    void NormalcryFun() { showFace(Cryface); }
    void HappyFaceFun() { showFace(happyFace); }
    void DisableAllFaces() { showFace({}); }

    void PlayHappyAnim();
    void PlayScarryAnim();
    void PlayNormalAnim();
    void PlayNormalAnim_1();
    void RandAinmPlay();
    void OfflegFun();
    void DestroyAfterFade() { object().destroy(); }

    /// The trunk, then a limb whose gravity scale is below 1 while the enemy stands, then the rest.
    Refs<Body2D> Rb;
    bool canDiy = false;
    bool IsEngryAnimOn = false;
    /// The solid that carries the standing figure.
    Ref<Object> stand;
    /// A moving platform that the enemy leaves when it falls.
    Ref<Object> carrier;
    Ref<EnemyHeadShoot> enemyHeadShoot;

    Ref<Animator> Anim;
    Ref<Object> happyFace;
    Ref<Object> SadFace;
    Ref<Object> NormalFace;
    Ref<Object> NormalFace1;
    Ref<Object> Cryface;
    /// The headgear, which any hit knocks off.
    Ref<Object> Head;
    /// The standing trunk and legs, and the fallen ones.
    Ref<Object> DumySp;
    Ref<SpriteRenderer> ActiveSp;
    Refs<Object> Offleg;
    Refs<Object> Onleg;
    Ref<Object> VoiceObject;
    Ref<SpriteRenderer> VoiceSp;
    Ref<ParticleSystem> bloodParticles;
    Ref<ParticleSystem> bloodSplash;

    // For the special level.
    Ref<TrailRenderer> ParentTrails;
    Refs<SpriteRenderer> FadeSprite;
    Refs<ParticleSystem> specialLvlPartical;

private:
    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider2D& other) override;
    void meetProjectile(Collider2D& projectile);
    void meetScenery(const Object& other);
    void shootDown(Collider2D& projectile);
    void hit(const Collider2D& projectile);
    void markHit();
    void fallIfStanding();
    void pushAwayFrom(const Object& other);
    bool stands() const;
    void showFace(Ref<Object> face);
    void ShowVoiceOverText();
    void FadeCalling();
    void DestroyEnemy();

    bool CallOnlyOnce = false;
    bool limp_ = false;
    /// Contacts are heard after the step, by when the floor has already stopped the trunk.
    float speedBeforeStep_ = 0;
};

/// Comes off when a bullet hits it, and slows time if that was the last enemy.
class EnemyHeadShoot : public Component, public ContactListener2D {
public:
    Ref<Enemy> enemy;
    Ref<Object> Parent;
    Ref<Animator> HeadShootAnim;
    Ref<HingeJoint2D> HeadHindJoind;
    Ref<Body2D> Rb;
    bool IsHeadShoot = false;

private:
    void start() override { restoreScale(); }
    void onTriggerEnter(Collider2D& other) override;
    void restoreScale();
    void HeadShootPlay();
};

/// Stands where the player's arm comes to rest, and switches the arm's motor back on.
class StopArm : public Component, public ContactListener2D {
public:
    Ref<HingeJoint2D> hingeJoint2D;

private:
    void onCollisionEnter(const Collision2D& collision) override;
};

} // namespace fb::vevevi_zorezi
