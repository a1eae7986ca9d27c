/*
 * Moves an insect along its path and settles how it ends. MoveInsect starts a walk that ends in
 * leave; touching the pizza breaks it off and sends the insect back to where it came in; a press
 * runs KillInsect, countSquash and DestroyInsect in turn. The flags killed and canTriggeOnce let
 * the squash and the bite happen once each, and both are reported to InsectManager.
 */
#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "games/arcade/insects/game.hpp"
#include "kit/effects.hpp"
#include "kit/palette.hpp"
#include "shell/shell.hpp"

namespace fb::insects {
namespace {

constexpr float crossingSeconds = 4.5f;
constexpr float crossingPace = 1.8f;
constexpr float retreatSeconds = 2.5f;
constexpr float retreatPace = 1.6666666f;
constexpr float lingerSeconds = 0.2f;
constexpr float squashSeconds = 0.07f;
constexpr float squashedWidth = 1.5f;
constexpr float fadeSeconds = 0.23f;
constexpr int squashMilliseconds = 60;

} // namespace

void InsectController::MoveInsect(Object& target, Object& entry) {
    if (killed) return;
    startPath = entry;
    walkTo(target, crossingSeconds, crossingPace);
}

void InsectController::MoveInsectReversPath(Object& target) {
    if (!killed) walkTo(target, retreatSeconds, retreatPace);
}

void InsectController::walkTo(Object& target, float duration, float pace) {
    myPath = target;
    RotateTowardsTarget(target);
    anim->setSpeed(pace);
    // Pizza mode moves the parent, simple mode the insect itself.
    Object& mover = InsectManager::Instance->isPizzaMode() ? *object().parent() : object();
    // The time is fixed, so longer paths are walked faster: straight down from 10.8 to -10.8 is
    // 21.6 units in 4.5 seconds, or 4.8 units a second.
    tween::move(mover, Vec2(target.position()), duration)
        .ease(Ease::Linear)
        .onComplete(*this, &InsectController::leave);
}

void InsectController::stopWalking() {
    // Which of the two carries the walk depends on the mode, so both are cleared.
    tween::killOnly(object());
    tween::killOnly(*object().parent());
}

void InsectController::RotateTowardsTarget(const Object& target) {
    Object& parent = *object().parent();
    parent.setAngle(angleOf(target.position() - parent.position()));
}

void InsectController::leave() {
    InsectManager::Instance->UpdateKilledInsectCountLvl1(canTriggeOnce);
    object().parent()->destroy(lingerSeconds);
}

void InsectController::onCollisionEnter(const Collision2D& collision) {
    if (canTriggeOnce || killed || !collision.hasTag(pizzaTag)) return;
    canTriggeOnce = true;
    // The old walk has to end before the retreat starts, or two tweens would pull the insect
    // towards different ends.
    stopWalking();
    collision.object().require<SpriteMask>().setEnabled(true);
    kit::burst(collision.object(),
               {.kind = kit::Burst::Shards, .colors = {kit::amber.light}, .radius = 90, .count = 6});
    collision.other.setEnabled(false);
    crumb->setActive(true);
    MoveInsectReversPath(*startPath);
    SoundManager::Instance->playPizzaEatSound();
    ++InsectManager::Instance->PizzaEat;
}

void InsectController::onTouchDown() {
    if (GameManager::Instance->StopPlay) return;
    const Vec2 point = input::worldPosition();
    const Collider2D* hit = physics2d::overlapPoint(point);
    if (hit && hit->object().hasTag(insectTag)) KillInsect(point);
}

void InsectController::KillInsect(Vec2 hitPoint) {
    if (std::exchange(killed, true)) return;
    InsectManager& manager = *InsectManager::Instance;
    // The swatter is a child of the manager's object, so moving the manager brings it to the
    // press.
    manager.object().setPosition(hitPoint);
    manager.insectKillerAnim->setTrigger("hit");
    SoundManager::Instance->PlayKillInsect();
    GameUiController::Ins->TapVibrateCustom(squashMilliseconds);
    if (canTriggeOnce) manager.RedeucedCount();

    // A walk left running would reach leave and report a squashed insect as gone.
    stopWalking();
    kit::burst(object(), {.colors = {kit::mint.light, kit::mint.main}, .radius = 220});
    BubbleSpr->sprite = dice().pick(bubblesSpr);
    const auto widen = [](Object& part) {
        return tween::scaleX(part.setActive(true), squashedWidth, squashSeconds).ease(Ease::Flash).unscaled();
    };
    widen(deadInsect->object());
    // Only this one of the two tweens leads on to countSquash, so a squash is counted once.
    widen(BubbleSpr->object()).onComplete(*this, &InsectController::countSquash);
}

void InsectController::countSquash() {
    mySpr->object().setActive(false);
    InsectManager::Instance->UpdateKilledInsectCount();
    after(squashSeconds, &InsectController::DestroyInsect);
}

void InsectController::DestroyInsect() {
    tween::fade(deadInsect, 0, fadeSeconds).ease(Ease::Linear).unscaled();
    // Both fades last 0.23 seconds; the end of this one destroys the parent, and the insect with
    // it.
    tween::fade(BubbleSpr, 0, fadeSeconds).ease(Ease::Linear).unscaled().onComplete(*this, &InsectController::vanish);
}

} // namespace fb::insects
