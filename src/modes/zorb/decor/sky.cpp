/*
 * Moves the sky of the flying levels: clouds drift and wrap, particle clouds change pace, and a
 * propeller winds up as the aeroplane lifts. Drift and spin advance in update, while tweens and a
 * routine handle the timed changes.
 */
#include "modes/zorb/decor/sky.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/tween/tween.hpp"
#include "modes/zorb/gameplay/mode_state.hpp"

namespace fb::zorb {

void cloudsScript::drawSpeed() {
    if (!is_fix_speed) speed = dice().range(min, max);
}

void cloudsScript::update() {
    const Vec3 at = object().moveBy(object().right() * speed * clock::delta()).localPosition();
    // Returns until the threshold is passed. reset_value must lie on the near side of it, or the
    // cloud would wrap in every frame.
    if (is_revert_threshold ? at.x <= threshold_value : at.x >= threshold_value) return;
    drawSpeed();
    object().setLocalPosition(Vec3{reset_value, at.y, 0});
}

void AirPlane_Clouds::awake() {
    registerFirst(instance, *this);
}

void AirPlane_Clouds::reset_clouds() {
    tween::localRotate(cloudsParent, Vec3{0}, 1).ease(Ease::Linear);
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        // The new range counts only from a cloud's next wrap, when drawSpeed runs again, and a
        // cloud with is_fix_speed ignores it.
        clouds_script.at(i)->min = -3;
        clouds_script.at(i)->max = -1;
        tween::localRotate(clouds[i], Vec3{0}, 1).ease(Ease::Linear);
    }
}

void cloudScript::setPace(float pace) {
    for (const Ref<ParticleSystem>& particles : cloudsParticles) particles->playbackSpeed = pace;
}

void cloudScript::IncreaseCloudSpeed() {
    for (const Ref<ParticleSystem>& particles : cloudsParticles) {
        tween::to(particles, &ParticleSystem::playbackSpeed, 3.5f, 1).from(0.15f);
    }
}

Routine fan_script::speedUp() {
    co_await seconds(1);
    // Not awaited, so it overlaps the fade below and the two pictures cross over in one second.
    tween::fade(slow_fan, 0, 1);
    plan_anim->setBool("lift_up", true);
    co_await tween::fade(speedy_fan, 1, 1);
    object().setActive(false);
}

void fan_script::update() {
    // T is a rate: going from 2 to 10 with a T of 4 takes two seconds.
    if (is_slow_fan) speed = moveTowards(speed, targetSpeed, T * clock::delta());
    object().setLocalAngle(object().localAngle() + (is_slow_fan ? speed : targetSpeed * clock::delta()));
}

} // namespace fb::zorb
