/*
 * Throws pickups about and then brings them to a target, as screen icons or as physics bodies. A
 * request by item name goes to a pool owner, which hands free copies to PlayEffect; a routine then
 * moves the copy, runs the arrival action and gives the copy back. mIsInUse marks a copy as taken
 * from its launch until that action has run. Pools are filled in start, so a request made earlier
 * launches nothing.
 */
#include "games/shooting/vevevi_zorezi/flying_items.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/persistent.hpp"
#include "engine/physics3d/body.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"
#include "games/shooting/vevevi_zorezi/game_ui.hpp"
#include "games/shooting/vevevi_zorezi/sound_manager.hpp"

#include <utility>
#include <vector>

namespace fb::vevevi_zorezi {
namespace {

float within(Vec2 range) {
    return dice().range(range.x, range.y);
}

Vec3 anyDirection() {
    return {direction(dice().range(0.f, 360.f)), 0};
}

/// The speed is in screen widths a second.
Tween homeIn(Object& icon, Vec3 target, float speed) {
    // With a screen width of 1000, a distance of 500 and a speed of 2.5, the trip takes 500 / 2500
    // = 0.2 seconds.
    return tween::move(icon, target, distance(icon.position(), target) / (speed * screen::width())).ease(Ease::InCubic);
}

} // namespace

void GetItem::PlayEffect(Vec3 from, Object& to, GetItemEffectType type, Action onArrive) {
    mIsInUse = true;
    mArriveAction = std::move(onArrive);
    object().setActive(true).setPosition(from);
    // The target's position is read once here, so an icon does not follow a counter that moves
    // during the flight.
    run(fly(to.position(), type));
}

Routine GetItem::fly(Vec3 target, GetItemEffectType type) {
    const bool jumps = type == GetItemEffectType::JumpAway_First;
    if (GameUI::instace) hud().PlayAnim(jumps ? 0.6f : 0.36f);
    if (jumps) {
        co_await jumpAway(target);
    } else if (type == GetItemEffectType::FlyAway) {
        co_await flyAway(target);
    } else {
        co_await explode(target);
    }
    // The icon still counts as in use here, so a burst launched by the action cannot pick it
    // again.
    if (mArriveAction) mArriveAction();
    mIsInUse = false;
    if (GameUI::instace) hud().StopAnim(jumps ? 0.7f : 0.56f);
    object().setActive(false);
}

Routine GetItem::explode(Vec3 target) {
    const GetItemEffect& tuning = *GetItemEffect::mInstance;
    const float radius = within(tuning.mExplostionRadius);
    const Vec3 burst = object().position() + anyDirection() * radius * screen::width();
    co_await tween::move(this, burst, radius / tuning.mExplostionSpeed).ease(Ease::OutCubic);
    co_await homeIn(object(), target, tuning.mExplostionFlySpeed);
}

Routine GetItem::jumpAway(Vec3 target) {
    const GetItemEffect& tuning = *GetItemEffect::mInstance;
    const float side = dice().chance(0.5f) ? 1 : -1;
    const Vec3 landing = object().position() + Vec3{side * within(tuning.mJumpRadius) * screen::width(), 0, 0};
    const float height = within(tuning.mJumpHeight);
    // The height alone sets the time, however far aside the landing is: 0.1 / 0.4 = 0.25 seconds,
    // 0.25 / 0.4 = 0.625.
    co_await tween::jump(this, landing, height / tuning.mJumpSpeed, {.height = height * screen::width()});
    co_await seconds(tuning.mJumpToFlyDuration);
    co_await homeIn(object(), target, tuning.mJumpFlySpeed);
}

Routine GetItem::flyAway(Vec3 target) {
    const GetItemEffect& tuning = *GetItemEffect::mInstance;
    const float reach = within(tuning.mFlyRadius) * screen::width();
    const Vec3 bend = object().position() + anyDirection() * reach;
    // Covers both legs, so the pace is even: at a width of 1000, a reach of 300 and 600 more to
    // the target take 900 / 1500 = 0.6 seconds.
    const float time = (reach + distance(bend, target)) / (tuning.mFlySpeed * screen::width());
    std::vector<Vec3> points{bend, target};
    co_await tween::path(this, std::move(points), time).ease(Ease::Linear);
}

void GetItemEffect::awake() {
    if (mInstance && mInstance.get() != this) return object().destroy();
    mInstance = this;
}

void GetItemEffect::start() {
    for (Item& kind : mGetItem) kind.fill(object());
}

void GetItemEffect::GetItem(const std::string& name, int count, Vec3 from, ObjectArg to, GetItemEffectType type,
                            const Action& onArrive) {
    // An unknown name launches nothing and never runs onArrive; otherwise onArrive runs once for
    // each icon that lands, not once a burst. Icons beyond the free ones are dropped: with a pool
    // of 20, a second burst of 17 during the first sends 3.
    for (const Item& kind : mGetItem) {
        if (kind.mItemName == name) kind.launch(count, from, to, type, onArrive);
    }
}

void ItemRequest::OnSetNumber(float value) {
    mItemNumber = static_cast<int>(value);
    if (mItemNumberText) mItemNumberText->setText("Number:" + std::to_string(mItemNumber));
}

void Example::OnClickMoney(const Object& from, ObjectArg to) {
    // The draw is stored, so it replaces the style picked by the toggles and also applies to a
    // later OnClick3DObject.
    mGetItemEffectType = static_cast<GetItemEffectType>(dice().range(0, 3));
    GetItemEffect::mInstance->GetItem(mItemName, mItemNumber, from, to, mGetItemEffectType);
}

void Example::OnClick3DObject(Vec2 pointer) {
    GetItemEffect::mInstance->GetItem(mItemName, mItemNumber, Vec3{pointer, 0}, {}, mGetItemEffectType);
}

void OverLayCalling::awake() {
    keepFirst(Instance, *this);
}

void OverLayCalling::send(int count, ObjectArg from, ObjectArg to) {
    CoinsExample->mItemNumber = count;
    CoinsExample->OnClickMoney(*from, to);
    sounds().PlayCoinsSound();
}

void GetItem_3D::PlayEffect(Vec3 from, Object& to, Action onArrive) {
    mIsInUse = true;
    object().setActive(true).setPosition(from);
    run(fly(to, std::move(onArrive)));
}

Routine GetItem_3D::fly(Ref<Object> target, Action onArrive) {
    const GetItemEffect_3D& tuning = *GetItemEffect_3D::mInstance;
    const float speed = tuning.mJumpFlySpeed;
    const Vec3 way{within(tuning.mJumpRadius_X), within(tuning.mJumpRadius_Y), within(tuning.mJumpRadius_Z)};
    // The body must stop being kinematic before a force can move it. The upward part lies between
    // 2 * 150 = 300 and 3 * 200 = 600.
    mRigibody->setKinematic(false).addForce(way * within(tuning.mJumpForce));
    co_await seconds(tuning.mJumpToFlyDuration);

    // If the target is gone after the wait, the item's own position stands in: the distance is 0,
    // and the item still finishes and returns to the pool.
    const Vec3 goal = target ? target->position() : object().position();
    co_await tween::move(this, goal, distance(object().position(), goal) / speed).ease(Ease::InCubic);
    if (onArrive) onArrive();
    mIsInUse = false;
    mRigibody->setKinematic(true);
    object().setActive(false);
}

void GetItem_3D::update() {
    // A zero axis means no spin, and it has no direction to normalize.
    if (mAxe != Vec3{0}) object().setRotation(aboutAxis(normalized(mAxe), mSpeed) * object().rotation());
}

void GetItemEffect_3D::start() {
    for (Item_3D& kind : mGetItem) kind.fill(object());
}

void GetItemEffect_3D::GetItem(const std::string& name, int count, Vec3 from, ObjectArg to, const Action& onArrive) {
    for (const Item_3D& kind : mGetItem) {
        if (kind.mItemName == name) kind.launch(count, from, to, onArrive);
    }
}

void Example_3D::OnClick3DObject() {
    GetItemEffect_3D::mInstance->GetItem(mItemName, mItemNumber, object(), {});
    mChestAni->setTrigger("Open");
}

} // namespace fb::vevevi_zorezi
