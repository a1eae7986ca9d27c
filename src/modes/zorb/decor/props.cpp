/*
 * Small scene reactions made of animator flags, triggers and timed routines. The components do not
 * call one another; they act on starting, on contact, in every frame or when called through a
 * shared instance.
 */
#include "modes/zorb/decor/props.hpp"

#include "engine/core/clock.hpp"
#include "engine/tween/tween.hpp"
#include "modes/zorb/gameplay/mode_state.hpp"

namespace fb::zorb {
namespace {

void setOnAll(const Animators& animators, std::string_view flag, bool value) {
    for (const Ref<Animator>& animator : animators) animator->setBool(flag, value);
}

} // namespace

void changeAnimationStateScript::start() {
    setOnAll(animations_to_change, event_name, true);
}

void collisionScript::onTriggerEnter(Collider2D& other) {
    if (!isNamed(object(), "Hook") || !isNamed(other, "fish")) return;
    // With its collider off, the same fish cannot be caught twice.
    other.setEnabled(false);
    for (const Ref<Animator>& animator : anim_obj_to_be_off) animator->setEnabled(false);
    anim_obj_to_set_parameters.at(2)->setBool(caught, true);
    run(hang(other.object()));
}

Routine collisionScript::hang(Ref<Object> fish) {
    // The parent changes first because both tweens work in local space. They run side by side for
    // 0.25 seconds and only the turn is awaited.
    fish->setParent(*to_inside_parent);
    tween::localMove(fish, Vec3{0.077f, -0.47f, 0}, 0.25f);
    co_await tween::localRotate(fish, Vec3{0, 180, 90}, 0.25f);
    setOnAll(anim_obj_to_set_parameters, caught, true);
}

void levelAnimationController::awake() {
    registerFirst(instance, *this);
}

void levelAnimationController::lvlCompleted() {
    for (std::size_t i = 0; i < sprites_to_hide.size(); ++i) {
        sprites_to_hide[i]->setEnabled(false);
        // Pairs go by index: at() throws if sprites_to_show is the shorter list, while extra
        // entries in it are left alone.
        sprites_to_show.at(i)->setEnabled(true);
    }
    for (std::size_t i = 0; i < animator.size(); ++i) animator[i]->setTrigger(eventToTrigger.at(i));
}

Routine level_base_animation_controller::scare() {
    co_await seconds(2);
    log::info("fishes called");
    setOnAll(scare_fishes, scared, true);
    co_await seconds(0.2f);
    anim_sun();
}

void level_base_animation_controller::anim_sun() {
    setOnAll(scare_fishes, scared, false);
}

void TV_lines::update() {
    object().moveBy(object().up() * speed * clock::delta());
    // Overshoot is dropped: with a threshold of 5 and a reset of -5, a y of 5.2 becomes -5.
    if (object().localPosition().y > threshold_value) object().setLocalPosition(Vec3{0, reset_value, 0});
}

void waterParticlesDestroyer::onTriggerEnter(Collider2D& other) {
    if (other.object().hasTag("DynamicParticle")) other.object().destroy();
}

} // namespace fb::zorb
