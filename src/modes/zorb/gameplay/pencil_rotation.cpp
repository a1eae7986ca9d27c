/*
 * Each frame this shows the pencil at a press, leans it by the finger's speed and puts it back to
 * its resting angle at the release. It follows the pen's state in LineController and also stops
 * the stroke there when a button is down.
 */
#include "modes/zorb/gameplay/pencil_rotation.hpp"

#include "engine/core/clock.hpp"
#include "engine/input/input.hpp"
#include "modes/zorb/gameplay/line_controller.hpp"
#include "modes/zorb/progress/player_and_badges.hpp"
#include "modes/zorb/shell/persistent_state.hpp"

#include <glm/gtc/quaternion.hpp>

namespace fb::zorb {

void PencilRotationController::update() {
    // Handled before the returns below, so that a win or an open panel can't leave the pencil
    // showing.
    if (input::released()) {
        isStarted = isDragging = false;
        pencils_obj->setActive(false);
        object().setLocalEuler({0, 0, restAngle});
    }
    LineController& pen = *LineController::instance;
    const PlayerAndBadgesController& player = *PlayerAndBadgesController::instance;
    if (!pen.isPlaying() || player.profile_panel->activeSelf() || player.pencils_panel->activeSelf()) return;
    if (ZorbPersistentState::instance->isAnyButtonDown) return pen.On_Mouse_Up();
    if (!pen.isControllerActive) return;

    if (input::pressed()) {
        pencils_obj->setActive(true);
        lastInputPos = input::position();
        isDragging = false;
    }
    if (input::held()) follow();
}

void PencilRotationController::follow() {
    const Vec2 delta = input::position() - lastInputPos;
    lastInputPos = input::position();
    // With time stopped the division by the delta would fail; the position is already stored, so
    // no jump follows.
    if (clock::delta() == 0) return;
    if (length(delta) > dragThreshold) isDragging = isStarted = true;
    if (isDragging || isStarted) ApplyTilt(delta / clock::delta());
}

void PencilRotationController::ApplyTilt(Vec2 velocity) {
    // At sensitivity 0.01, 50 pixels a second to the right give 0.5 and a lean of -7.5 degrees.
    const float speedFactor = clamp01(length(velocity) * sensitivity);
    const float targetTilt = speedFactor * (velocity.x >= 0 ? -maxTilt : maxTilt);
    const float wave = std::sin(clock::delta() * waveFrequency) * maxWaveAmplitude * speedFactor;
    const Quat from = object().rotation();
    Quat targetRot = fromEuler({0, 0, targetTilt + wave});
    // A quaternion and its negative are the same rotation; the flip makes the blend take the
    // shorter way.
    if (glm::dot(from, targetRot) < 0) targetRot = -targetRot;
    const float share = clamp01(clock::delta() * tiltSpeed);
    object().setRotation(glm::normalize(from * (1 - share) + targetRot * share));
}

} // namespace fb::zorb
