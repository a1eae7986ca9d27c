/*
 * Builds the player's figure as a tree of sprites and bodies and hands each piece to
 * PlayerController, which is added first. The head must exist before the moods, which turn it and
 * take its normal face, and the arm before them too, since the idler is given the machine gun's
 * flash. The arm is the one part driven by physics, through a hinge to the kinematic torso, while
 * the rest moves by animation clips. Two nested objects carry the figure, so that the entry and
 * the moods each move their own.
 */
#include "engine/animation/animation.hpp"
#include "engine/particles/particles.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/render.hpp"
#include "games/shooting/vevevi_zorezi/enemy.hpp"
#include "games/shooting/vevevi_zorezi/figures.hpp"
#include "games/shooting/vevevi_zorezi/player_controller.hpp"
#include "games/shooting/vevevi_zorezi/props.hpp"
#include "games/shooting/vevevi_zorezi/ui_parts.hpp"
#include "kit/kit.hpp"

namespace fb::vevevi_zorezi {
namespace {

using Player = PlayerController;

// Both the arm's origin and the hinge's anchor on the torso. The two must agree, or the hinge
// would drag the arm out of its place.
const Vec2 shoulder{0.05f, 1.25f};
// Measured down the arm from the shoulder, so it lies beyond the hand at 0.58.
constexpr float muzzleReach = 1.05f;
constexpr float aimReach = 16;

// The picture's name joins part and avatar, so "hat" with avatar 2 asks for "hero_hat_2". An
// avatar needs a body, an arm and a hat picture under such names.
Sprite outfit(const char* part, int avatar) {
    return art(fmt::format("hero_{}_{}", part, avatar));
}

// The head's origin is at the neck, so tilting it swings the face and hat above. The faces share
// one spot and start with a single one shown.
Object& addHead(Player& player, Object& rig, int avatar) {
    Object& head = rig.addChild("Head", {0, 1.4f});
    const auto face = [&head](const char* name) -> Object& {
        return addSprite(head, art(name), {.at = {0, 0.42f}, .order = order::face}).object();
    };
    player.NormalFace = face("hero_cool");
    player.happyFace = face("hero_happy").setActive(false);
    player.SadFace = face("hero_sad").setActive(false);
    auto& hat = addSprite(head, outfit("hat", avatar), {.at = {0, 0.88f}, .order = order::hat});
    // The hat hops by 0.4 and is back in place after 0.35 seconds.
    player.HeadShootAnim = hat.object().add<Animator>().onTrigger(
        "head", Clip().offset({{0, {0, 0}}, {0.15f, {0, 0.4f}}, {0.35f, {0, 0}}}));
    return head;
}

// Particle sizes run from half the given size up to all of it, so 0.6 gives 0.3 to 0.6. Nothing is
// seen until the flash is played.
ParticleSystem& addFlash(Object& muzzle, float size) {
    return addParticles(muzzle, "Flash",
                        {.sprites = {"kit/spark"},
                         .colors = {kit::amber.light, colors::white},
                         .burst = 7,
                         .life = {0.1f, 0.22f},
                         .speed = {1, 4},
                         .size = {size / 2, size},
                         .order = order::effect,
                         .autoPlay = false});
}

// The models all hang at the hand's origin, and none of them is switched off here.
void addWeapons(Player& player, Object& hand) {
    const auto model = [&hand](const char* name) -> Object& {
        return addSprite(hand, art(name), {.order = order::arm}).object();
    };
    // Debris meets nothing but walls, so a thrown pistol cannot knock against the figure that
    // threw it.
    Object& pistol = model("pistol").setLayer(layers::debris);
    player.PlayerBullets = {pistol};
    player.PlayerBazuka = {model("bazooka")};
    player.MachineGun = {model("machine_gun")};
    player.GernateArrow = model("grenade");
    // A scale of 0 hides the arrow while its object stays active.
    player.gernateSprite = addSprite(player.GernateArrow, art("throw_arrow"), {.at = {0.35f, 0}, .order = order::arm})
                               .object()
                               .setScale(0);

    addBoxCollider(pistol, {0.6f, 0.3f});
    auto& toss = pistol.add<GunThrow>();
    // Out of the simulation the pistol simply rides on the hand. The script that throws it is
    // disabled below for the same reason.
    toss.rig = addBody2D(pistol, {.type = BodyType::Kinematic, .mass = 8, .simulated = false});
    toss.forceMin = {-1.5f, 7};
    toss.forceMax = {1.5f, 9};
    toss.setEnabled(false);
    player.GunThrowScripts = toss;

    player.bullet = pistolBullet();
    player.Bazuka = rocket();
    player.Gernate = grenade();
    player.MachineGunBullet = machineGunBullet();
    player.BzukaOrgernadeChangeparti =
        kit::addBurst(hand, "WeaponChange", {.kind = kit::Burst::Sparkles, .radius = 140});
}

// At angle 0 the arm hangs straight down, so 70 degrees points it forward and a little down, along
// (0.94, -0.34). The hand and the muzzle are turned by -90 so that their own x axis runs along the
// arm.
void addArm(Player& player, Object& rig, int avatar) {
    Body2D& torso = addBody2D(rig, {.type = BodyType::Kinematic});
    Object& arm = rig.addChild(armName, shoulder).setLayer(layers::arm).setLocalAngle(70);
    addCapsuleCollider(arm, {0.2f, 0.7f}, {.offset = {0, -0.35f}});
    player.handPos = arm;
    // Left out of the simulation at first, so the arm keeps its pose until something switches the
    // body on.
    player.ArmRb = addBody2D(arm, {.angularDamping = 6, .simulated = false});
    // The stopper has no body of its own and hangs under the torso's, so the arm could not strike
    // it if the hinged pair ignored each other.
    player.hingeJoint2D = addHinge(
        arm, {.connected = torso, .connectedAnchor = shoulder, .motor = HingeMotor{}, .collideConnected = true});
    addSprite(arm, outfit("arm", avatar), {.order = order::hat});
    addWeapons(player, arm.addChild("Hand", {0, -0.58f}).setLocalAngle(-90));

    // It lies 0.57 from the shoulder at about 15 degrees. With the arm's half width of 0.1 and its
    // own radius of 0.08, it catches an arm that swings down from 70 degrees at about 34. The arm
    // layer meets only itself, so nothing else bumps into it.
    Object& stopper = rig.addChild("ArmStopper", shoulder + Vec2{0.15f, -0.55f}).setLayer(layers::arm);
    addCircleCollider(stopper, 0.08f);
    stopper.add<StopArm>().hingeJoint2D = player.hingeJoint2D;

    Object& muzzle = arm.addChild("Muzzle", {0, -muzzleReach}).setLocalAngle(-90);
    player.firePos1 = muzzle;
    // A child of the muzzle, so it stays straight ahead of the gun at whatever angle the arm
    // takes.
    player.firePos2 = muzzle.addChild("AimEnd", {aimReach, 0});
    player.FireParticle = addFlash(muzzle, 0.6f);
    player.FireParticleBM = addFlash(muzzle, 1.1f);
    player.FireParticleMG = addFlash(muzzle, 0.4f);
}

void addAim(Player& player) {
    player.defaultColor = kit::ink.light;
    player.enemyHitColor = kit::coral.main;
    // The default layer holds a goblin's trunk and head triggers. Its limbs and solids are on
    // another layer, which the mask leaves out.
    player.enemyLayerMask = {Layer(), Layer(layers::wall)};
    player.lineRenderer =
        addLine(player, {.width = 0.11f, .order = order::aim, .style = {.dash = 0.12f, .gap = 0.24f}});
    player.crosshair = addSprite(player, art("crosshair"), {.order = order::effect}).object();
}

void addMoods(Player& player, Object& rig, Object& head) {
    // Rig and head share a cycle of 0.4 seconds, so the loop closes without a jerk. The face is
    // set again at the start of each round.
    const auto hop = [&](float height, float lean) {
        Clip clip;
        clip.on(rig).offset({{0, {0, 0}}, {0.2f, {0, height}, Ease::OutQuad}, {0.4f, {0, 0}, Ease::InQuad}});
        return clip.on(head)
            .angle({{0, -lean}, {0.2f, lean}, {0.4f, -lean}})
            .event(0, player, &Player::HappyFaceFun)
            .loop();
    };
    auto& idler = player.object().add<AnimChangeOnChar>();
    // Tilts the head, holds it for 0.6 seconds and brings it back. The clip does not loop: its
    // last event calls the idler.
    const auto fidget = [&](float tilt) {
        return Clip()
            .on(head)
            .angle({{0, 0}, {0.4f, tilt}, {1, tilt}, {1.4f, 0}})
            .event(1.4f, idler, &AnimChangeOnChar::AnimOf1);
    };
    const Clip recoil = Clip().on(head).angle({{0, 0}, {0.05f, 12}, {0.25f, 0}});

    // The resting clip puts the normal face back, which clears whatever face a mood has left.
    auto& animator = player.object().add<Animator>(Clip().event(0, player, &Player::showFace, player.NormalFace));
    animator.onTrigger("Shoot", recoil).onTrigger("Gun", recoil);
    animator.onValue(
        "pvalue", 1,
        Clip().on(head).angle({{0, -8}, {0.25f, -20}, {0.5f, -8}}).event(0, player, &Player::SadFaceFun).loop());
    // The height and the lean tell these apart: 2 is a high, upright jump and 3 a low one with a
    // strong sway. The fidgets 4 and 5 tilt to opposite sides.
    animator.onValue("pvalue", 2, hop(0.5f, 4)).onValue("pvalue", 3, hop(0.25f, 14));
    animator.onValue("pvalue", 4, fidget(16)).onValue("pvalue", 5, fidget(-12));
    player.PlayerAnim = animator;
    idler.Anim = animator;
    idler.BazokaMachineGunParticle = player.FireParticleMG;
}

/// The character drops into the level, and play begins when it has landed.
void addEntry(Player& player, Object& rig) {
    player.playerParticle = kit::addBurst(player, "Dust", {.kind = kit::Burst::Smoke, .radius = 110, .count = 10});
    Clip entry;
    // The fall speeds up until it lands at 0.3 seconds. The squash, the dust and the final event
    // are timed from that moment, so a change to it must be carried to all of them.
    entry.offset({{0, {0, 1.6f}}, {0.3f, {0, 0}, Ease::InQuad}});
    entry.stretch({{0.3f, {1, 1}}, {0.37f, {1.15f, 0.85f}}, {0.5f, {1, 1}}});
    entry.event(0.3f, player, &Player::PlayParticleHitGroundParticle).event(0.5f, player, &Player::OnAnimClose);
    rig.add<Animator>(entry);
}

} // namespace

void buildAvatar(Object& root, int avatar) {
    auto& player = root.add<Player>();
    // The shadow belongs to the root and not to the entrance, so it waits on the ground while the
    // figure drops.
    addCircle(root, 0.5f, {.color = colors::black.withAlpha(0.25f), .order = order::prop, .blur = 0.2f})
        .object()
        .setScale(Vec2{1, 0.2f});
    Object& entrance = root.addChild("Entrance");
    Object& rig = entrance.addChild("Rig");
    addSprite(rig, outfit("body", avatar), {.order = order::trunk});
    // The far arm is only a picture, drawn behind the trunk. The near one is drawn in front of it.
    player.Obj =
        addSprite(rig, outfit("arm", avatar), {.at = {-0.24f, 1.24f}, .order = order::limb, .angle = -24}).object();
    Object& head = addHead(player, rig, avatar);
    addArm(player, rig, avatar);
    addAim(player);
    addMoods(player, rig, head);
    addEntry(player, entrance);
}

} // namespace fb::vevevi_zorezi
