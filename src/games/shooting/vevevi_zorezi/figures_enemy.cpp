/*
 * Builds a goblin as a rag doll and, for the gallery, puts one on a flying ride. A single dynamic
 * trunk holds the standing figure up, while head and limbs are kinematic parts whose hinges and
 * solids are switched off until it collapses. The trunk's body has to enter the enemy's list
 * first, because the parts are hinged to entry 0. Pictures are children of the bodies, so moods
 * can swing them without moving physics. The builders fill the enemy's references as they go, and
 * some steps depend on what is already there.
 */
#include "engine/animation/animation.hpp"
#include "engine/particles/particles.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/render.hpp"
#include "games/shooting/vevevi_zorezi/enemy.hpp"
#include "games/shooting/vevevi_zorezi/figures.hpp"
#include "games/shooting/vevevi_zorezi/game_play.hpp"
#include "kit/kit.hpp"

namespace fb::vevevi_zorezi {
namespace {

/// Below 1 while the goblin stands, yet enough to drop it when its footing goes.
constexpr float standingGravity = 0.9f;
constexpr Color goo = rgb(0x8BE04E);

// Solids wait switched off while triggers feel the hits. Their layer meets neither shots nor
// itself, so bullets pass through and the parts of a fallen goblin do not push each other apart.
Object& addSolid(Object& part) {
    return part.addChild("Solid").setLayer(layers::limbs).setActive(false);
}

/// A part that rides on the trunk until the goblin collapses.
Object& addJointed(Enemy& enemy, const char* name, Vec2 joint, float mass, float swing) {
    // The part's origin is its joint, so the hinge turns it about that point.
    Object& part = enemy.object().addChild(name, joint).setLayer(layers::limbs);
    // Appended in order of building: trunk, two legs, two arms, head. A new part added ahead of
    // the legs would change which limb comes second.
    enemy.Rb.emplace_back(addBody2D(
        part, {.type = BodyType::Kinematic, .mass = mass, .gravityScale = standingGravity, .angularDamping = 2}));
    // The limits are in place from the start, but a disabled hinge holds nothing.
    addHinge(part, {.connected = enemy.Rb[0], .limits = HingeLimits{-swing, swing}}).setEnabled(false);
    return part;
}

// Returns the picture and not the limb, so that whoever animates the result leaves the body alone.
Object& addLimb(Enemy& enemy, const char* picture, Vec2 joint, float swing) {
    Object& limb = addJointed(enemy, picture, joint, 0.25f, swing);
    addCircleCollider(limb, 0.08f, {.trigger = true});
    addCapsuleCollider(addSolid(limb), {0.22f, 0.52f}, {.offset = {0, -0.26f}});
    auto& drawn = addSprite(limb, art(picture), {.order = order::limb});
    // The picture is drawn for the left side: a joint at -0.3 keeps it and one at 0.3 mirrors it.
    drawn.flipX = joint.x > 0;
    return drawn.object();
}

void addLegs(Enemy& enemy) {
    for (const float side : {-1.f, 1.f}) {
        Object& standing = addLimb(enemy, "goblin_leg", {side * 0.17f, 0.54f}, 70);
        // The bent leg hangs on the same limb as the straight one, so both follow the same body.
        // Equal indexes in the two lists mean the same leg.
        auto& bent = addSprite(standing.parent(), art("goblin_leg_bent"), {.order = order::limb});
        bent.flipX = side > 0;
        enemy.Offleg.emplace_back(standing);
        enemy.Onleg.emplace_back(bent.object().setActive(false));
    }
}

Object& addHead(Enemy& enemy) {
    // Jointed parts start on the limbs layer, which shots ignore. The head goes back to the
    // default layer so that a bullet can reach its trigger, and its tag tells it from the trunk.
    Object& head = addJointed(enemy, "Head", {0, 1.15f}, 0.8f, 35).setLayer({}).setTag(tags::head);
    addCircleCollider(head, 0.22f, {.offset = {0, 0.45f}, .trigger = true});
    addCircleCollider(addSolid(head), 0.38f, {.offset = {0, 0.4f}});

    // Faces and helmet share this child, so nods and the pop of a head shot move them together
    // while the head's body stays still.
    Object& looks = head.addChild("Looks");
    const auto face = [&looks](const char* mood) -> Object& {
        return addSprite(looks, art(std::string("goblin_") + mood), {.at = {0, 0.4f}, .order = order::face})
            .object()
            .setActive(false);
    };
    enemy.NormalFace = face("sly").setActive(true);
    enemy.NormalFace1 = face("wary");
    enemy.happyFace = face("gleeful");
    enemy.Cryface = face("scared");
    enemy.SadFace = face("out");
    enemy.Head = addSprite(looks, art("goblin_helmet"), {.at = {0, 0.8f}, .order = order::hat}).object();

    auto& shot = head.add<EnemyHeadShoot>();
    shot.enemy = enemy;
    shot.Parent = head;
    // The last body is the head's only because it was added a moment ago. Take it before another
    // part is built.
    shot.Rb = enemy.Rb.back();
    shot.HeadHindJoind = head.require<HingeJoint2D>();
    shot.HeadShootAnim =
        head.add<Animator>().onTrigger("head", Clip().on(looks).scale({{0, 1}, {0.08f, 1.4f}, {0.3f, 1}}));
    enemy.enemyHeadShoot = shot;
    return looks;
}

/// Only pictures are animated, so that the bodies under them may sleep.
void addMoods(Enemy& enemy, Object& head, Object& leftArm, Object& rightArm) {
    // One gesture lasts two beats and ends as it began, so it loops smoothly. The arms mirror each
    // other: with a beat of 0.9 and angles 14 and 24, the left picture goes from -14 to -24 and is
    // back after 1.8 seconds.
    const auto gesture = [&](float beat, float armsFrom, float armsTo, float nod, void (Enemy::*face)()) {
        Clip clip;
        clip.on(head).angle({{0, -nod}, {beat, nod}, {2 * beat, -nod}});
        clip.on(leftArm).angle({{0, -armsFrom}, {beat, -armsTo}, {2 * beat, -armsFrom}});
        clip.on(rightArm).angle({{0, armsFrom}, {beat, armsTo}, {2 * beat, armsFrom}});
        return clip.event(0, enemy, face).loop();
    };
    auto& animator = enemy.object().add<Animator>(gesture(0.9f, 14, 24, 3, &Enemy::NormalFaceFun));
    // States are numbered from 1 in this order. The first three are frights and the last three are
    // glee, which the loop below relies on through its bounds of 3.
    const Clip moods[] = {
        gesture(0.07f, 140, 152, 4, &Enemy::NormalcryFun),   gesture(0.14f, 70, 160, 8, &Enemy::NormalcryFun),
        gesture(0.06f, 95, 102, 2, &Enemy::NormalFace_1Fun), gesture(0.2f, 110, 160, 10, &Enemy::HappyFaceFun),
        gesture(0.3f, 20, 130, 14, &Enemy::HappyFaceFun),    gesture(0.12f, 30, 50, 7, &Enemy::HappyFaceFun),
    };
    // A mood is left only for calm or for glee, since a fright is drawn afresh in every frame of aiming.
    for (int mood = 1; mood <= std::ssize(moods); ++mood) {
        const std::string state = std::to_string(mood);
        animator.addState(Clip(moods[mood - 1]).setName(state));
        animator.addTransition("Default", state, {.parameter = "enemyvalue", .is = mood});
        animator.addTransition(state, "Default", {.parameter = "enemyvalue", .is = 0});
        // For mood 5 this adds ways in from 1, 2 and 3, besides the one from "Default". For mood 2
        // it adds none, so a change of the value from 1 to 2 leaves state 1 playing.
        for (int fright = 1; mood > 3 && fright <= 3; ++fright) {
            animator.addTransition(std::to_string(fright), state, {.parameter = "enemyvalue", .is = mood});
        }
    }
    enemy.Anim = animator;
}

void addVoice(Enemy& enemy) {
    enemy.VoiceObject = enemy.object().addChild("Voice", {0, 2.2f}).setActive(false);
    enemy.VoiceSp = addSprite(enemy.VoiceObject, art("bubble_0"), {.width = 0.95f, .order = order::effect});
    // The bubble pops up in 0.2 seconds, stays until 1 and has shrunk to nothing by 1.2.
    enemy.VoiceSp->object().add<Animator>(
        Clip().scale({{0, 0}, {0.2f, 1, Ease::OutBack}, {1, 1}, {1.2f, 0, Ease::InBack}}));
}

ParticleSystem& addSpray(Enemy& enemy, const char* name, int count, Range size) {
    return addParticles(enemy, name,
                        {.colors = {goo, rgb(0x4CB82E), rgb(0xD4FF8A)},
                         .burst = count,
                         .life = {0.4f, 0.8f},
                         .speed = {2, 7},
                         .size = size,
                         .gravity = 12,
                         .order = order::effect,
                         .autoPlay = false});
}

// The goblin reaches from -0.8 to 1.2, which puts the root near its middle and the ride at its
// feet.
void buildTarget(Object& root, const char* ride) {
    root.add<FlyingObject>();
    addSprite(root, art(ride), {.at = {0, -1.2f}, .width = 2.4f, .order = order::prop});
    Enemy& enemy = addEnemy(root, {0, -0.8f});
    // A dynamic trunk would fall off the ride. As a kinematic one it is carried along with the
    // root.
    enemy.Rb[0]->setType(BodyType::Kinematic);
    // The trail follows the ride, while the prize bursts sit on the goblin. addEnemy alone fills
    // neither of these fields.
    enemy.ParentTrails = addTrail(root, {.width = 0.8f, .color = colors::white.withAlpha(0.6f), .order = order::cable});
    for (const kit::Burst kind : {kit::Burst::Confetti, kit::Burst::Sparkles, kit::Burst::Shards}) {
        enemy.specialLvlPartical.emplace_back(
            kit::addBurst(enemy, "Prize", {.kind = kind, .radius = 300, .count = 30}));
    }
}

} // namespace

// The trigger spans -0.12 to 2.04 and stays on the default layer, where shots can meet it. The
// frozen rotation keeps the goblin from tipping over while it stands.
Enemy& addEnemy(Object& parent, Vec2 feet) {
    Object& root = parent.addChild("Goblin", feet).setTag(tags::enemy);
    auto& enemy = root.add<Enemy>();
    enemy.Rb.emplace_back(addBody2D(
        root,
        {.mass = 1.6f, .gravityScale = standingGravity, .freeze = {.rotation = true}, .centreOfMass = Vec2{0, 0.8f}}));
    // It reaches a little below the feet, to feel the floor that the goblin lands on.
    addCapsuleCollider(root, {0.95f, 2.16f}, {.offset = {0, 0.96f}, .trigger = true});
    // A box from the feet up to 1.2 that meets the floor but not the shots, since it is on the
    // limbs layer.
    enemy.stand = root.addChild("Stand").setLayer(layers::limbs);
    addBoxCollider(*enemy.stand, {0.5f, 1.2f}, {.offset = {0, 0.6f}});
    addCapsuleCollider(addSolid(root), {0.55f, 0.75f}, {.offset = {0, 0.85f}});

    enemy.DumySp = addSprite(root, art("goblin_trunk"), {.at = {0, 0.82f}, .order = order::trunk}).object();
    // Lies exactly over the clean trunk, so that one can take the other's place. It starts hidden.
    enemy.ActiveSp = addSprite(root, art("goblin_trunk_splashed"), {.at = {0, 0.82f}, .order = order::trunk});
    enemy.ActiveSp->object().setActive(false);
    addLegs(enemy);
    Object& leftArm = addLimb(enemy, "goblin_arm", {-0.3f, 1.08f}, 160);
    Object& rightArm = addLimb(enemy, "goblin_arm", {0.3f, 1.08f}, 160);
    addMoods(enemy, addHead(enemy), leftArm, rightArm);
    // Gathered once the figure's pictures exist and before the voice is added, so the speech
    // bubble is not among those to fade.
    for (SpriteRenderer* picture : root.allInChildren<SpriteRenderer>()) enemy.FadeSprite.emplace_back(picture);

    addVoice(enemy);
    enemy.bloodParticles = addSpray(enemy, "Droplets", 36, {0.05f, 0.12f});
    enemy.bloodSplash = addSpray(enemy, "Splash", 18, {0.12f, 0.32f});
    return enemy;
}

std::vector<Template> flyingTargets() {
    std::vector<Template> targets;
    for (const char* ride : {"saucer", "cloud", "kite"}) {
        // The name is captured as a pointer. That holds because it points to a string literal,
        // which outlives this function and the templates.
        targets.push_back({"Target", [ride](Object& root) { buildTarget(root, ride); }});
    }
    return targets;
}

} // namespace fb::vevevi_zorezi
