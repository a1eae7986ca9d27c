/*
 * Adds feedback to a level's HUD: camera jolts, slow motion, the closing fade, the counter's pulse
 * and haptics. The timed ones are coroutines that resume frame by frame or after a delay. Slow
 * motion changes the global time scale, so slowed_ marks it as running and lets onDestroy put the
 * scale back if the HUD goes away halfway.
 */
#include "engine/animation/animation.hpp"
#include "engine/tween/tween.hpp"
#include "games/shooting/vevevi_zorezi/game_ui.hpp"
#include "shell/util/feedback.hpp"

namespace fb::vevevi_zorezi {

void GameUI::CameraShake() {
    const float duration = dice().range(0.35f, 0.6f);
    run(shake(duration, dice().range(0.3f, 0.8f)));
}

void GameUI::CameraShakeSmall() {
    const float duration = dice().range(0.07f, 0.1f);
    run(shake(duration, dice().range(0.05f, 0.07f)));
}

Routine GameUI::shake(float duration, float magnitude) {
    // Unscaled time keeps a shake at its drawn length even while SlowMotionEffect has slowed the
    // clock.
    for (float elapsed = 0; elapsed < duration; elapsed += clock::unscaledDelta()) {
        const Vec3 jolt{dice().range(-1.f, 1.f), dice().range(-1.f, 1.f), 0};
        CameraTransFrom->setLocalPosition(CamInitialPos + jolt * magnitude);
        co_await nextFrame();
    }
    CameraTransFrom->setLocalPosition(CamInitialPos);
}

void GameUI::ShakeCamera() {
    tween::shakePosition(CameraTransFrom, 0.6f, {.strength = 0.3f, .vibrato = 35, .randomness = 90})
        .ease(Ease::OutBounce);
}

Routine GameUI::SlowMotionEffect() {
    slowed_ = true;
    clock::setTimeScale(0.2f);
    co_await seconds(0.3f);
    for (float recovered = 0; recovered < 1;) {
        recovered += clock::delta();
        // The start value moves along with the fraction, so the speed closes in on 1 sooner than
        // on a straight ramp.
        clock::setTimeScale(lerp(clock::timeScale(), 1.f, recovered));
        co_await nextFrame();
    }
    clock::setTimeScale(1);
    slowed_ = false;
}

void GameUI::onDestroy() {
    if (slowed_) clock::setTimeScale(1);
}

void GameUI::FadeEffects() {
    LoadingEffects->setActive(true);
    LoadingEffectsAnim->setBool("fadeIn", true);
}

Routine GameUI::pulseCounter(bool on, float delay) {
    co_await seconds(delay);
    for (const Ref<Animator>& pulse : pasykNotekiAnim) {
        // Resetting before the animator stops keeps the counter from freezing partway through its
        // swell.
        if (!on) pulse->reset();
        pulse->setEnabled(on);
    }
}

void GameUI::playHaptic(platform::Haptic haptic) const {
    shell::hapticIfAllowed(haptic);
}

} // namespace fb::vevevi_zorezi
