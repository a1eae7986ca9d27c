#pragma once

#include "engine/core/object.hpp"
#include "shell/forward.hpp"

namespace fb {

/// Shakes a camera, or zooms in and shakes it: `camera.object().add<CameraShake>()`. The camera comes back to where
/// it was when this component was enabled.
class CameraShake : public Component {
public:
    static inline Ref<CameraShake> instance;

    void Shake() { Shake(defaultShakeDuration, defaultShakeAmount); }
    /// The decrease factor is not used.
    void Shake(float duration, float amount, float decreaseFactor = 0);
    Routine ShakeCoroutine(float duration, float amount, float decreaseFactor = 0);
    /// A harsher shake, about wherever the object is now.
    void OnShakeCamera(float shakeTime, float shakeIntensity);
    /// Both stop any shake that is running. The first also restores the default duration and amount.
    void ZoomAndShake();
    void ZoomAndShake(float zoomAmount, float shakeIntensity, float duration);

    /// Left empty, these are this object and its camera, or else the main one.
    Ref<Object> camTransform;
    Ref<Camera> mainCamera;
    float defaultShakeDuration = usualDuration;
    float defaultShakeAmount = usualAmount;
    float defaultZoomAmount = 0.5f;

private:
    static constexpr float usualDuration = 0.8f;
    static constexpr float usualAmount = 0.32f;

    void awake() override;
    void onEnable() override;
    void driftTowards(Vec3 offset);
    Routine ShakeByPosition(float shakeTime, float shakeIntensity);
    Routine zoom(float zoomAmount, float shakeIntensity, float duration);

    Vec3 originalPos{0};
    float originalSize = 0;
    TaskHandle positionShake_;
};

/// Jolts an object about wherever it is now, to random points within a distance, every frame for a time, and then
/// puts it back. A jolt that starts during another takes the displaced place as its rest. It ends early if the object
/// is gone.
Routine joltAbout(Ref<Object> object, float seconds, float intensity);

} // namespace fb
