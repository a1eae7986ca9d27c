#pragma once

#include "games/shooting/vevevi_zorezi/common.hpp"
#include "kit/showing.hpp"

namespace fb::vevevi_zorezi {

class GunThrow;

/// The player's character. Its arm follows the finger, and lifting the finger fires.
class PlayerController : public Component {
public:
    /// Shows the selected weapon in the hand.
    void ChangeFire();
    void AimToRotate();
    void Shoot();
    bool IsMouseOverUI() const;
    void hideAim();

    /// The end of the entry animation, which turns input on.
    void OnAnimClose();
    void PlayParticleHitGroundParticle();
    void RotateHand();
    void PlayHapyAnim() { setMood(dice().range(2, 4)); }
    void PlayEngryAnim() { setMood(1); }
    void PlayNoramalAnim() { setMood(0); }
    void HappyFaceFun() { showFace(happyFace); }
    void SadFaceFun() { showFace(SadFace); }
    void showFace(Ref<Object> face);
    void HeadShootPlay();
    void playAnimScareAnim();
    /// Lets the arm hang loose again.
    void RibOnArm();
    void RibOnArmOff() { kit::show(Obj, true); }

    int ammo = 4;
    /// The time between two shots of the machine gun.
    float delayTime = 0.5f;

    /// The shoulder, the muzzle and the far end of the aim line.
    Ref<Object> handPos;
    Ref<Object> firePos1;
    Ref<Object> firePos2;
    Ref<Body2D> ArmRb;
    Ref<HingeJoint2D> hingeJoint2D;

    Ref<LineRenderer> lineRenderer;
    Ref<Object> crosshair;
    Ref<Object> gernateSprite;
    LayerMask enemyLayerMask = LayerMask::all();
    Color defaultColor;
    Color enemyHitColor;

    Template bullet;
    Template Bazuka;
    Template Gernate;
    Template MachineGunBullet;

    /// What the hand holds, by skin.
    Refs<Object> PlayerBullets;
    Refs<Object> PlayerBazuka;
    Refs<Object> MachineGun;
    Ref<Object> GernateArrow;
    Ref<GunThrow> GunThrowScripts;

    Ref<Animator> PlayerAnim;
    Ref<Animator> HeadShootAnim;
    Ref<Object> happyFace;
    Ref<Object> SadFace;
    Ref<Object> NormalFace;
    /// Hidden while the player aims, and for a while after.
    Ref<Object> Obj;

    Ref<ParticleSystem> playerParticle;
    Ref<ParticleSystem> FireParticle;
    Ref<ParticleSystem> FireParticleBM;
    Ref<ParticleSystem> FireParticleMG;
    Ref<ParticleSystem> BzukaOrgernadeChangeparti;

private:
    void awake() override { hideAim(); }
    void start() override;
    void update() override;
    void beginAiming();
    void release();
    void showWhatIsAimedAt();
    void fireMachineGun();
    void firePistol();
    void fireRocket();
    void throwGrenade();
    Object& launch(const Template& projectile, float impulse);
    void spend(int& count, float changeDelay);
    void setMood(int mood);
    Animator& wakeAnimator();
    float facing() const { return object().scale().x > 0 ? 1 : -1; }

    Vec2 direction{1, 0};
    double timeSinceLastClick = 0;
    Ref<Object> thisButton;
};

} // namespace fb::vevevi_zorezi
