/*
 * Turns the finger's touch into aiming and shooting. Each frame update() passes a press to
 * beginAiming(), a hold to AimToRotate() and a lift to release(), which fires through Shoot(); the
 * machine gun instead fires from AimToRotate() while the finger stays down. Weapon, speeds and the
 * rocket and grenade counts live in the game controller, while the pistol's ammo lives here.
 * Delayed calls let the arm go after a shot and put the pistol back in the hand once a special
 * weapon runs out.
 */
#include "games/shooting/vevevi_zorezi/player_controller.hpp"

#include "engine/animation/animation.hpp"
#include "engine/input/input.hpp"
#include "engine/particles/particles.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/render.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"
#include "games/shooting/vevevi_zorezi/controller.hpp"
#include "games/shooting/vevevi_zorezi/game_ui.hpp"
#include "games/shooting/vevevi_zorezi/level_manager.hpp"
#include "games/shooting/vevevi_zorezi/sound_manager.hpp"
#include "kit/showing.hpp"

namespace fb::vevevi_zorezi {
namespace {

// The delayed call carries a name so that beginAiming() can cancel it.
constexpr char armRestCall[] = "RibOnArmOff";
constexpr float shotLife = 2;
constexpr float strongestThrow = 20;
/// A finger nearer to the shoulder than this drops the grenade.
constexpr float shortestThrow = 1.3f;

// A skin number past the end shows the last model: with three models, skin 7 shows index 2. The
// list must hold at least one model.
void showSkin(const Refs<Object>& models, int skin) {
    kit::show(models.at(std::clamp(skin, 0, static_cast<int>(models.size()) - 1)), true);
}

} // namespace

void PlayerController::start() {
    PlayerAnim->setSpeed(dice().range(0.9f, 1.f));
    ChangeFire();
    // update() follows a single pointer, so a second finger must not count.
    input::setMultiTouch(false);
}

void PlayerController::ChangeFire() {
    // Everything is hidden first, so whatever weapon was held before leaves no model behind. The
    // grenade has no skins and shows only its arrow.
    for (const auto* models : {&PlayerBullets, &PlayerBazuka, &MachineGun}) kit::showAll(*models, false);
    const DarErerevGameController& game = controller();
    GernateArrow->setActive(game.currentBullet == BulletType::gernate);
    if (game.currentBullet == BulletType::bullet) {
        showSkin(PlayerBullets, game.CurrentGunNo);
        hud().ChangeBazukaColor();
    } else if (game.currentBullet == BulletType::bazuka) {
        showSkin(PlayerBazuka, game.currentBazukaNo);
    } else if (game.currentBullet == BulletType::machinegun) {
        showSkin(MachineGun, game.CurrentMachineGunNo);
    }
    hud().BulletBar->setActive(game.currentBullet != BulletType::machinegun);
}

bool PlayerController::IsMouseOverUI() const {
    return ui::pointerOverUi();
}

void PlayerController::hideAim() {
    crosshair->setActive(false);
    lineRenderer->setEnabled(false);
}

void PlayerController::update() {
    if (!controller().CanPlayOn) return hideAim();
    // Remembered from the press on, so a touch that began on a button stays ignored after it
    // slides off, up to the next press.
    if (input::pressed()) thisButton = ui::selected();
    if (!input::held() && !input::released()) return;
    if (thisButton || IsMouseOverUI()) return hideAim();

    if (input::pressed()) beginAiming();
    if (input::held()) AimToRotate();
    if (input::released()) release();
}

void PlayerController::beginAiming() {
    ArmRb->setSimulated(false);
    Obj->setActive(false);
    // A call left over from the last shot would show Obj again in the middle of this aim.
    cancelCalls(armRestCall);
    hud().DisableToturial();
    lineRenderer->color = defaultColor;
}

void PlayerController::release() {
    hideAim();
    // The machine gun has already fired during the hold, so lifting the finger only ends the aim.
    if (controller().currentBullet == BulletType::machinegun) return;
    if (ammo > 0) {
        Shoot();
    } else {
        sounds().PlaygunEmptySound();
    }
}

void PlayerController::AimToRotate() {
    DarErerevGameController& game = controller();
    if (!game.CanRunAndPlaySpeciallvl) return;
    // A quick second touch begins before the last shot has let the arm go.
    ArmRb->setSimulated(false);

    const Vec2 finger = input::worldPosition();
    direction = finger - Vec2(handPos->position());
    // Zero is an arm hanging straight down, hence the 90. A mirrored character turns the other
    // way, hence the sign: a finger straight right gives 90 when facing right, and one straight
    // left gives -270, the same pose, when facing left.
    handPos->setLocalAngle(facing() * (angleOf(direction) + 90));
    lineRenderer->setEnds(firePos1->position(), firePos2->position());
    lineRenderer->setEnabled(game.currentBullet != BulletType::gernate);
    crosshair->setActive(true).setPosition(finger);
    showWhatIsAimedAt();

    // timeSinceLastClick holds the moment of the last shot, not a span. With a delayTime of 0.5 a
    // steady hold fires at most twice a second.
    if (game.currentBullet == BulletType::machinegun && clock::now() >= timeSinceLastClick + delayTime) {
        fireMachineGun();
    }
    if (game.currentBullet == BulletType::gernate) {
        // Strength grows with the finger's distance from the muzzle and stops at 1. At 0.6 from
        // the muzzle and 2 from the shoulder it is 0.6, for a speed of 12; at 1.2 from the
        // shoulder it is 0. throwGrenade() uses the last speed stored here.
        const float reach = std::min(distance(Vec2(firePos1->position()), finger), 1.f);
        const float strength = length(direction) > shortestThrow ? reach : 0;
        gernateSprite->setScale(Vec3{strength, strength, 1});
        game.GernateSpeed = strongestThrow * strength;
    }
}

void PlayerController::showWhatIsAimedAt() {
    const auto hit =
        physics2d::raycast(firePos1->position(), direction, physics::unlimited, {.layers = enemyLayerMask});
    const bool onEnemy = hit && (hit->object().hasTag(tags::enemy) || hit->object().hasTag(tags::head));
    // The line is cut at the hit, as a share of its length: a hit 3 away on a line of 12 gives
    // 0.25. A hit beyond the far end leaves it whole.
    lineRenderer->clipTo = hit ? clamp01(hit->distance / distance(firePos1->position(), firePos2->position())) : 1;
    lineRenderer->color = onEnemy ? enemyHitColor : defaultColor;
    if (onEnemy) {
        hud().PlayEnemyAngryAnim(hit->object());
    } else {
        hud().OffEnemyAngryAnim();
    }
}

// Gives back the shot so that the caller can chain its angle and lifetime. The projectile's
// template must have a Body2D.
Object& PlayerController::launch(const Template& projectile, float impulse) {
    Object& shot = instantiate(projectile, firePos1->position());
    // The matrix, unlike the rotation, holds the mirroring of a character that faces left.
    shot.require<Body2D>().addImpulse(normalized(Vec2(firePos1->worldMatrix()[0])) * impulse);
    return shot;
}

void PlayerController::fireMachineGun() {
    const bool special = controller().isSpecialLevel();
    FireParticleMG->play();
    sounds().PlaygunShotMachineGunSound();
    launch(special ? MachineGunBullet : bullet, controller().bulletSpeed).destroy(special ? 1.5f : 1);
    timeSinceLastClick = clock::now();
}

void PlayerController::Shoot() {
    // Kept as a copy, because spend() may switch the selection to the pistol during this call, and
    // the tests below must still see the weapon that was fired.
    const BulletType weapon = controller().currentBullet;
    if (weapon == BulletType::machinegun) return;
    wakeAnimator().setTrigger("Shoot");
    hingeJoint2D->setMotorOn(false);
    hideAim();
    if (weapon == BulletType::bullet) firePistol();
    if (weapon == BulletType::bazuka) fireRocket();
    if (weapon == BulletType::gernate) throwGrenade();
    // The arm is let go after 0.3 seconds, and Obj returns 2 seconds after that.
    after(0.3f, &PlayerController::RibOnArm);
}

void PlayerController::firePistol() {
    FireParticle->play();
    launch(bullet, controller().bulletSpeed).destroy(shotLife);
    --ammo;
    levelManager().CheckBullets();
    sounds().PlaygunShotSound();
}

void PlayerController::fireRocket() {
    FireParticleBM->play();
    sounds().PlayBazukaShotSound();
    launch(Bazuka, controller().BazukaSpeed).setAngle(angleOf(direction)).destroy(shotLife);
    spend(controller().BazukaCount, 0.4f);
}

void PlayerController::throwGrenade() {
    // No lifetime is set here, since the fuse started in Bullet::start() ends the grenade.
    launch(Gernate, controller().GernateSpeed).setAngle(angleOf(direction));
    spend(controller().GernateCount, 0.35f);
    after(2, &PlayerController::playAnimScareAnim);
}

// Works on the controller's own count. With 2 left, the first shot just leaves 1; the second
// reaches 0 and selects the pistol at once, while the model in the hand changes only after the
// delay.
void PlayerController::spend(int& count, float changeDelay) {
    if (--count > 0) return;
    controller().currentBullet = BulletType::bullet;
    after(changeDelay, &PlayerController::ChangeFire);
}

void PlayerController::RibOnArm() {
    ArmRb->setSimulated(true);
    after(armRestCall, 2, &PlayerController::RibOnArmOff);
}

void PlayerController::OnAnimClose() {
    PlayerAnim->setEnabled(false);
    controller().CanPlayOn = true;
}

void PlayerController::PlayParticleHitGroundParticle() {
    playerParticle->play();
}

void PlayerController::RotateHand() {
    tween::localRotate(handPos, handPos->localAngle(), 0.5f).from(30 + object().rotation().z).ease(Ease::Linear);
}

// OnAnimClose() leaves the animator off, so it has to be turned on before a trigger or mood can
// show.
Animator& PlayerController::wakeAnimator() {
    PlayerAnim->setEnabled(true);
    return *PlayerAnim;
}

void PlayerController::setMood(int mood) {
    wakeAnimator().setInt("pvalue", mood);
}

void PlayerController::showFace(Ref<Object> face) {
    for (const Ref<Object>& each : {happyFace, SadFace, NormalFace}) each->setActive(each == face);
}

void PlayerController::HeadShootPlay() {
    HeadShootAnim->setTrigger("head");
}

void PlayerController::playAnimScareAnim() {
    hud().PlayInitialEnemyClip();
}

} // namespace fb::vevevi_zorezi
