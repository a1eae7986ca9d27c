#pragma once

#include "engine/core/object.hpp"

namespace fb {

/// Shakes its object along one axis, to say "no", and settles it where it stood when the component started.
class ShakeEffect : public Component {
public:
    /// Takes the place of any shake that is running.
    void TriggerShake();

    float duration = 0.3f;
    float magnitude = 0.1f;
    /// In radians a second.
    float frequency = 30;
    float smoothTime = 0.05f;

protected:
    void start() override { originalPosition = object().position(); }

private:
    Routine shake();

    Vec3 originalPosition{0};
};

} // namespace fb
