/*
 * Swings an object on a sine along a random axis, then slides it back to the place it held at
 * start.
 */
#include "kit/shake_effect.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"

namespace fb {

void ShakeEffect::TriggerShake() {
    // Stopping first keeps two shakes from setting the position by turns.
    stopRoutines();
    run(shake());
}

Routine ShakeEffect::shake() {
    const Vec3 axis = dice().chance(0.5f) ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    for (float elapsed = 0; elapsed < duration; elapsed += clock::delta()) {
        object().setPosition(originalPosition + axis * (magnitude * std::sin(elapsed * frequency)));
        co_await nextFrame();
    }
    const Vec3 reached = object().position();
    for (float elapsed = 0; elapsed < smoothTime; elapsed += clock::delta()) {
        object().setPosition(lerp(reached, originalPosition, elapsed / smoothTime));
        co_await nextFrame();
    }
    // The last step falls short of the end, so the exact place is set here.
    object().setPosition(originalPosition);
}

} // namespace fb
