/*
 * Carries out what happens when a rope, chain, button or case gives way: joints are switched off,
 * bodies get new types, masses and gravity, and doors or boxes are moved by tweens. A contact
 * passes through isSetOffBy to setOff, which calls the variant's RopeChain_Destroy and then raises
 * gaveWay. In each variant the switches pick the steps, and several may apply at one contact.
 * Steps that need time are routines or delayed calls, so the scenery goes on changing after the
 * contact has been handled.
 */
#include "games/shooting/vevevi_zorezi/supports.hpp"

#include "engine/animation/animation.hpp"
#include "engine/particles/particles.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/tween/tween.hpp"
#include "games/shooting/vevevi_zorezi/enemy.hpp"
#include "games/shooting/vevevi_zorezi/projectiles.hpp"
#include "kit/showing.hpp"

namespace fb::vevevi_zorezi {
namespace {

constexpr float buttonTime = 0.2f;

/// The changes to make to a body that has been let go.
struct Release {
    // False leaves the body's type alone and does not make it static. The empty optionals likewise
    // keep the mass and gravity that the body has.
    bool dynamic = false;
    std::optional<float> mass;
    std::optional<float> gravity;
};

void release(const Ref<Body2D>& body, const Release& change) {
    if (!body) return;
    if (change.dynamic) body->setType(BodyType::Dynamic);
    if (change.mass) body->setMass(*change.mass);
    if (change.gravity) body->setGravityScale(*change.gravity);
}

void release(const Refs<Body2D>& bodies, const Release& change) {
    for (const Ref<Body2D>& body : bodies) release(body, change);
}

// Does nothing when the owner is empty or has no such component, so callers need not check either.
template <class Part>
void switchPart(ObjectArg owner, bool on) {
    if (Part* part = owner ? owner->get<Part>() : nullptr) part->setEnabled(on);
}

// The joint is disabled, not removed, and the body that carries it stays as it is.
void unhinge(ObjectArg owner) {
    switchPart<HingeJoint2D>(owner, false);
}

} // namespace

bool Support::isSetOffBy(const Object& other) const {
    return isProjectile(other) || other.hasTag(tags::enemy);
}

void Support::onCollisionEnter(const Collision2D& collision) {
    if (isSetOffBy(touchedObject(collision))) setOff();
}

// RopeChain_Destroy runs at each contact that qualifies, but gaveWay is raised once: three hits
// give three runs and one event. Steps that must not repeat therefore need a guard of their own,
// such as breakageDone. The flag is set before the event goes out, so a listener already sees
// hasGivenWay() as true.
void Support::setOff() {
    RopeChain_Destroy();
    if (!std::exchange(hasGivenWay_, true)) gaveWay();
}

void Support::releaseRopeParts() {
    for (const Ref<Object>& part : ropeParts) unhinge(part);
}

// The box is given the tag before it starts to fall, so it already counts as a box when it lands.
// The explosive box keeps its own gravity, and the character must be dynamic already, as only its
// mass and gravity change.
void Support::dropLoad(float boxGravity, bool makeBoxBreakable) {
    if (fallingBox && makeBoxBreakable) fallingBox->object().setTag(tags::box);
    release(fallingBox, {.dynamic = true, .gravity = boxGravity});
    release(explosiveBox, {.dynamic = true});
    release(fallingCharacter, {.mass = 8, .gravity = 4});
}

void Support::stopAnimator(const Ref<Body2D>& character) const {
    if (isEnemyAnimatorOff) switchPart<Animator>(character, false);
}

// The limbs are released only if isOtherParts_Gravity_True is set, and they take their own gravity
// but keep their mass.
void CarryingSupport::dropSlidingEnemy(float mass, float gravity, float partGravity) {
    stopAnimator(slidingEnemy);
    release(slidingEnemy, {.dynamic = true, .mass = mass, .gravity = gravity});
    if (isOtherParts_Gravity_True) release(parts, {.dynamic = true, .gravity = partGravity});
}

// Once following, the enemy is put back at a fixed place relative to its parent at each update, so
// its own physics cannot carry it away.
void CarryingSupport::update() {
    if (isFollowCharacter && slidingEnemy) slidingEnemy->object().setLocalPosition(FollowCharacterPos);
}

// A chain takes precedence over a rope if both are set. The switches after them are independent
// and can add to either.
void Rope_Collision_Detection::RopeChain_Destroy() {
    if (isChain) {
        release(ball, {.mass = 1, .gravity = 1});
        unhinge(anchorJoint);
        unhinge(ball);
        isFollowCharacter = true;
    } else if (isRope) {
        release(ball, {.mass = 5, .gravity = 4});
        // A rope also has a hinge on this very object, where a chain has one at anchorJoint.
        unhinge(this);
        unhinge(ball);
    }
    if (isRockBox) crackCase();
    if (isRopeHanging) release(ball, {.dynamic = true});
    if (isPressButton) run(drawRods());
    if (isSlidingEnenmy) dropSlidingEnemy(5, 4, 3);
}

// The counter goes up before it is used, so the first hit shows entry 1. With three entries the
// second hit shows entry 2, and later hits show nothing new.
void Rope_Collision_Detection::crackCase() {
    if (++crack_counter < std::ssize(CracksArray)) kit::show(CracksArray[crack_counter], true);
    // From here on the case opens, which happens at the first hit alone. Later hits just add
    // cracks.
    if (std::exchange(breakageDone, true)) return;
    if (mirrorCrash) mirrorCrash->play();
    kit::show(RockCase_FrontMirror, false);
    for (const Ref<Collider2D>& collider : ToDisableColliderArray) collider->setEnabled(false);
    for (std::size_t i = 0; i < RocksArrayRB.size(); ++i) {
        // Rocks at odd places get mass 2 and gravity 2, and the others keep their own. Of four
        // rocks, the second and fourth are changed this way.
        release(RocksArrayRB[i],
                i % 2 == 1 ? Release{.dynamic = true, .mass = 2, .gravity = 2} : Release{.dynamic = true});
        switchPart<CircleCollider>(RocksArrayRB[i], true);
    }
}

// The rods start together once the button is down, and take equally long, so waiting for the lower
// one covers both. The box gets its gravity after 0.7 seconds in all and is not made dynamic here,
// so it has to be so beforehand.
Routine Rope_Collision_Detection::drawRods() {
    co_await tween::moveX(yellowButton, -21, buttonTime);
    tween::localMoveX(upperRod, -6.5f, 0.5f);
    co_await tween::localMoveX(lowerRod, 6.5f, 0.5f);
    release(fallingBox, {.gravity = 4});
}

// Adds a second way to be set off, beside solid contact, under the same test of what touched it.
void Rope_Collision_Detection_BlackRock::onTriggerEnter(Collider2D& other) {
    if (isTriggerOn && isSetOffBy(other.object())) setOff();
}

void Rope_Collision_Detection_BlackRock::RopeChain_Destroy() {
    if (isRope) {
        release(ball, {.dynamic = true});
        releaseRopeParts();
    }
    if (isCharacterDynamicTrue) release(characters, {.dynamic = true});
    if (isCharacterFall) release(characters, {.gravity = 8});
    if (isCharPartsEnableDynamic) release(parts, {.dynamic = true});
}

void Rope_Collision_Detection_Chemical::RopeChain_Destroy() {
    if (isChain) {
        release(ball, {.dynamic = true, .mass = 3, .gravity = 8});
        // The ball falls while still anchored, and a second later the anchor lets go and the enemy
        // begins to follow.
        after(1, &Rope_Collision_Detection_Chemical::Disabling_AnchorPoint);
    }
    if (isSlidingEnenmy) dropSlidingEnemy(2, 2, 1);
    if (isTiltPlate3) {
        release(characters, {.dynamic = true, .gravity = 5});
        release(parts, {.dynamic = true, .gravity = 1});
    }
    if (isPressButton) run(pressButton());
    if (isPressButton_Horizontal && isYellowFixedValue_Horizontal) run(pressHorizontalButton());
}

void Rope_Collision_Detection_Chemical::Disabling_AnchorPoint() {
    unhinge(anchorJoint);
    isFollowCharacter = true;
}

Routine Rope_Collision_Detection_Chemical::pressButton() {
    if (isYellowFixedValue) {
        co_await tween::localMoveX(yellowButton, yellowBtnPos, buttonTime);
    } else {
        co_await tween::moveX(yellowButton, -30, buttonTime);
    }
    // A button with a fixed value drops the box at gravity 7 without retagging it. Otherwise the
    // gravity is 4 and the box becomes breakable.
    dropLoad(isYellowFixedValue ? 7 : 4, !isYellowFixedValue);
}

Routine Rope_Collision_Detection_Chemical::pressHorizontalButton() {
    co_await tween::moveX(horizontalButton, yellowBtnPos, buttonTime);
    // This slide is not awaited, so the characters are released as soon as the button is down,
    // while the box still has a second to go.
    tween::localMoveY(horizontalFallingBox, -4, 1).ease(Ease::Linear);
    if (horizontalExplosiveBox) release(horizontalFallingBox, {.dynamic = true});
    release(horizontalCharacters, {.dynamic = true});
}

// A rope here answers to objects with the rope tag, and no longer to projectiles or enemies.
// Without a rope the usual test applies, provided that it is a button; with neither switch no
// contact sets it off.
bool Rope_Collision_Detection_ChemicalBall::isSetOffBy(const Object& other) const {
    return isRope ? other.hasTag(tags::rope) : isPressButton && Support::isSetOffBy(other);
}

void Rope_Collision_Detection_ChemicalBall::RopeChain_Destroy() {
    if (isCharPartsEnableDynamic) release(parts, {.dynamic = true});
    if (isPressButton && isYellowFixedValue) run(openDoors());
}

// Counted from the contact, the button is down at 0.3 seconds and the first box has moved
// vertically by 0.7. Both boxes then move sideways and the ball is released. The anchor lets go at
// 1.3, and the rope's capsules become triggers at 2.2, although that call is scheduled first.
// Without a ball the last three steps are left out.
Routine Rope_Collision_Detection_ChemicalBall::openDoors() {
    co_await tween::localMoveX(yellowButton, -23.6f, 0.3f);
    release(fallingCharacter, {.mass = 8, .gravity = 4});
    co_await tween::localMoveY(firstFallingBox, FallingBox_01_First_Y_Pos, 0.4f);
    tween::moveX(firstFallingBox, FallingBox_01_First_X_Pos, 0.6f);
    tween::moveX(secondFallingBox, FallingBox_02_First_X_Pos, 0.6f);
    if (!ball) co_return;
    release(ball, {.dynamic = true, .mass = 3, .gravity = 8});
    after(1.5f, &Rope_Collision_Detection_ChemicalBall::DisableRopeParts);
    after(0.6f, &Rope_Collision_Detection_ChemicalBall::Disabling_AnchorPoint);
}

// As triggers the capsules no longer block what meets them, so the characters released next can
// fall past the rope.
void Rope_Collision_Detection_ChemicalBall::DisableRopeParts() {
    for (const Ref<Object>& part : ropeParts) {
        if (auto* capsule = part ? part->get<CapsuleCollider>() : nullptr) capsule->setTrigger(true);
    }
    if (isCharacterFall) release(characters, {.dynamic = true, .gravity = 8});
}

void Rope_Collision_Detection_ChemicalBall::Disabling_AnchorPoint() {
    unhinge(anchorJoint);
    releaseRopeParts();
    isFollowCharacter = true;
}

void Rope_Collision_Detection_Rock::RopeChain_Destroy() {
    if (isRope) {
        // This leaves the whole method, so with a rope the switches below also act once. Without a
        // rope they act again at each contact.
        if (std::exchange(breakageDone, true)) return;
        cutRope();
    }
    if (isPressButton) run(pressButton());
    if (isTiltPlate) tiltPlate();
    if (isTiltPlate2) {
        // The collider is off while the barrel is being tipped, and comes back on at about 1.1
        // seconds: 0.15 of waiting, 0.8 of tipping and 0.15 more.
        switchPart<BoxCollider>(secondExplosiveBox, false);
        after(0.15f, &Rope_Collision_Detection_Rock::Func_IsTiltPlate_02);
    }
    if (isTiltPlate3) release(plateCharacter, {.gravity = 8});
    if (isBoxPlate1) {
        for (const Ref<Body2D>& character : characters) dropFromBoxPlate(character);
    }
    if (isBoxPlate2) dropFromBoxPlate(plateCharacter);
}

void Rope_Collision_Detection_Rock::cutRope() {
    unhinge(anchorJoint);
    unhinge(ball);
    releaseRopeParts();
    if (!TnT_01) return;
    // The barrel leaves its old parent first, so that the scale and position set next are not
    // relative to the rope it hung from.
    TnT_01->object().setParent(scenes::root());
    TnT_01->object().setScale(Vec3{0.7f, 0.7f, 1}).setPosition(Vec3{barrelRelease, 0});
    release(TnT_01, {.dynamic = true, .gravity = 6});
}

Routine Rope_Collision_Detection_Rock::pressButton() {
    co_await tween::moveX(yellowButton, isYellowFixedValue ? yellowBtnPos : -22, buttonTime);
    dropLoad(isYellowFixedValue ? 7 : 4, true);
}

// Each character slides for twice as long as the one before: 0.125, 0.25, then 0.5 seconds, so
// they drop one after another. The limbs get their gravity at once.
void Rope_Collision_Detection_Rock::tiltPlate() {
    float slideTime = 0.125f;
    for (const Ref<Body2D>& character : characters) {
        stopAnimator(character);
        run(slideOff(character, slideTime));
        slideTime *= 2;
    }
    release(parts, {.gravity = GravityFallValue});
}

// Gravity changes after the slide, so that the fall does not work against the tween. If the plate
// cannot move, there is no wait and the slide time has no effect.
Routine Rope_Collision_Detection_Rock::slideOff(Ref<Body2D> character, float time) {
    if (isTiltPlate_CanMove) co_await tween::localMoveX(character, 0.8f, time);
    release(character, {.gravity = GravityFallValue});
}

void Rope_Collision_Detection_Rock::dropFromBoxPlate(const Ref<Body2D>& character) const {
    stopAnimator(character);
    release(character, {.gravity = 10});
}

void Rope_Collision_Detection_Rock::Func_IsTiltPlate_02() {
    run(tipBarrel());
}

// The move is the one awaited because it ends last, together with the turn, while the scaling is
// done after 0.7 seconds. The barrel becomes dynamic only then, so physics does not disturb the
// tweens.
Routine Rope_Collision_Detection_Rock::tipBarrel() {
    tween::scale(secondExplosiveBox, Vec3{0.75f, 0.75f, 1}, 0.7f).ease(Ease::Linear);
    tween::localRotate(secondExplosiveBox, 90.f, 0.8f).ease(Ease::Linear);
    co_await tween::localMove(secondExplosiveBox, Vec3{-1.3f, 0.6f, 1}, 0.8f).ease(Ease::Linear);
    release(secondExplosiveBox, {.dynamic = true});
    after(0.15f, &Rope_Collision_Detection_Rock::Func_IsTiltPlate_022);
}

void Rope_Collision_Detection_Rock::Func_IsTiltPlate_022() {
    switchPart<BoxCollider>(secondExplosiveBox, true);
}

} // namespace fb::vevevi_zorezi
