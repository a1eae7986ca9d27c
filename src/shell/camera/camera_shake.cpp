/*
 * Moves a camera, or any object, at random for a while and then puts it back. Shake() and
 * ZoomAndShake() drift in local space about the place recorded on enabling, while OnShakeCamera()
 * jolts in world space about the place at that moment. The work is done in routines that advance
 * once a frame.
 */
#include "shell/camera/camera_shake.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"

namespace fb {
namespace {

constexpr float driftRate = 20;
constexpr float zoomRate = 5;
constexpr float smallestSize = 0.1f;
constexpr float zoomBackSeconds = 0.2f;

} // namespace

void CameraShake::awake() {
    // The first one to wake stays the shared instance; later ones work only through their own
    // references.
    if (!instance) instance = this;
    if (!camTransform) camTransform = object();
    if (!mainCamera) mainCamera = object().get<Camera>();
    if (!mainCamera) mainCamera = Camera::main();
}

void CameraShake::onEnable() {
    // Recorded on each enabling. If the camera is moved on purpose afterwards, the next shake
    // brings it back here.
    originalPos = camTransform->localPosition();
    originalSize = mainCamera->size;
}

void CameraShake::driftTowards(Vec3 offset) {
    // Goes only part of the way: at 60 frames a second, a third of the remaining distance. This
    // makes the drift softer than joltAbout(), which jumps to each point.
    camTransform->setLocalPosition(
        lerp(camTransform->localPosition(), originalPos + offset, clock::delta() * driftRate));
}

void CameraShake::Shake(float duration, float amount, float) {
    run(ShakeCoroutine(duration, amount));
}

Routine CameraShake::ShakeCoroutine(float duration, float amount, float) {
    for (float elapsed = 0; elapsed < duration;) {
        driftTowards(dice().insideSphere() * amount);
        elapsed += clock::delta();
        co_await nextFrame();
    }
    camTransform->setLocalPosition(originalPos);
}

void CameraShake::OnShakeCamera(float shakeTime, float shakeIntensity) {
    positionShake_.stop();
    positionShake_ = run(ShakeByPosition(shakeTime, shakeIntensity));
}

Routine CameraShake::ShakeByPosition(float shakeTime, float shakeIntensity) {
    return joltAbout(object(), shakeTime, shakeIntensity);
}

Routine joltAbout(Ref<Object> object, float seconds, float intensity) {
    const Vec3 rest = object->position();
    while (seconds > 0) {
        object->setPosition(rest + dice().insideSphere() * intensity);
        seconds -= clock::delta();
        co_await nextFrame();
        // The object can be destroyed during the wait, so this has to come before the next use of
        // it.
        if (!object) co_return;
    }
    object->setPosition(rest);
}

void CameraShake::ZoomAndShake() {
    defaultShakeDuration = usualDuration;
    defaultShakeAmount = usualAmount;
    ZoomAndShake(defaultZoomAmount, usualAmount, usualDuration);
}

void CameraShake::ZoomAndShake(float zoomAmount, float shakeIntensity, float duration) {
    // A shake still running would go on moving the same camera against the new one.
    stopRoutines();
    run(zoom(zoomAmount, shakeIntensity, duration));
}

Routine CameraShake::zoom(float zoomAmount, float shakeIntensity, float duration) {
    // The floor keeps a large zoom from making the size zero or negative.
    const float zoomedSize = std::max(originalSize - zoomAmount, smallestSize);
    for (float elapsed = 0; elapsed < duration;) {
        driftTowards({dice().insideCircle() * shakeIntensity, 0});
        mainCamera->size = lerp(mainCamera->size, zoomedSize, clock::delta() * zoomRate);
        elapsed += clock::delta();
        co_await nextFrame();
    }
    camTransform->setLocalPosition(originalPos);
    for (float elapsed = 0; elapsed < zoomBackSeconds;) {
        mainCamera->size = lerp(mainCamera->size, originalSize, elapsed / zoomBackSeconds);
        elapsed += clock::delta();
        co_await nextFrame();
    }
    camTransform->setLocalPosition(originalPos);
    // The last fraction in the loop is below 1, so only this makes the size exact.
    mainCamera->size = originalSize;
}

} // namespace fb
