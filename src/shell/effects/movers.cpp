/*
 * Components that turn or move their own object, by elapsed time, by touch or pointer position, or
 * by reflecting a direction on contact.
 */
#include "shell/effects/movers.hpp"

#include "engine/core/clock.hpp"
#include "engine/input/input.hpp"

namespace fb {

void RotateFidget::start() {
    constexpr float firstDelay = 0.2f;
    if (repeat) {
        every(6, firstDelay, [this] { StartSpinner(); });
    } else {
        after(firstDelay, &RotateFidget::StartSpinner);
    }
}

void RotateFidget::update() {
    if (!startSpin) return;
    // Halfway through, 2.5 of 5 seconds, the speed is 550 degrees a second between 1000 and 100.
    const float progress = clamp01(elapsedTime / duration);
    object().setLocalAngle(
        fb::repeat(object().localAngle() + lerp(initialSpeed, finalSpeed, progress) * clock::delta(), 360));
    elapsedTime += clock::delta();
    if (progress < 1) return;
    // `startSpin` stays set, so a repeating spinner begins again at full speed in the next update.
    if (repeat) {
        elapsedTime = 0;
    } else {
        setEnabled(false);
    }
}

void DragAndMove2D::onTouchDrag() {
    if (rb) rb->movePosition(mainCamera->screenToWorld(input::position()));
}

void Balls::update() {
    // The direction is relative to the object, so its rotation turns the path too.
    object().moveBy(object().rotation() * direction * speed * clock::delta());
}

void Balls::onCollisionEnter(const Collision3D& collision) {
    // All the points of one contact share its normal.
    direction = glm::reflect(direction, collision.normal);
}

void LookAtScript::update() {
    object().setRotation(aboutAxis({0, 0, 1}, angleOf(input::worldPosition() - Vec2{object().position()})));
}

} // namespace fb
