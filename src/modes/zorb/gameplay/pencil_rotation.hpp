#pragma once

#include "engine/core/object.hpp"

namespace fb::zorb {

/// Shows a collected pencil while the finger is down, and leans it against the movement.
class PencilRotationController : public Component {
public:
    static constexpr float restAngle = -35;

    float maxTilt = 15;
    float tiltSpeed = 10;
    float waveFrequency = 6;
    float maxWaveAmplitude = 4;
    /// Turns pixels a second into a share of the full lean.
    float sensitivity = 0.01f;
    float dragThreshold = 5;
    Ref<Object> pencils_obj;

private:
    void update() override;
    void follow();
    void ApplyTilt(Vec2 velocity);

    Vec2 lastInputPos{0};
    bool isDragging = false;
    bool isStarted = false;
};

} // namespace fb::zorb
