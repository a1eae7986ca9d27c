/*
 * Glides an object between two points and gives the toys the common steps of a drop. beginDrop
 * stops the glide and hides the button; StartAgain must follow to undo both.
 */
#include "games/toys/timing_taps/glider.hpp"

#include "engine/core/clock.hpp"
#include "engine/tween/tween.hpp"

namespace fb::timing_taps {

void Glider::start() {
    StartPosCookie = MoveCookie->rect().anchoredPosition();
}

void Glider::update() {
    if (canMove) return;
    // pingPong folds t into 0 to 1, so a step past the end, to 1.02, reads as 0.98 and turns the
    // glide back.
    t += (movingToB ? moveSpeed : -moveSpeed) * clock::delta();
    const float along = glm::smoothstep(0.f, 1.f, pingPong(t, 1));
    MoveCookie->setPosition(Vec3{lerp(Vec2{pointA->position()}, Vec2{pointB->position()}, along), 0});
    if (along >= 1 || along <= 0) movingToB = !movingToB;
}

bool Glider::isOverTarget() const {
    const float x = MoveCookie->rect().anchoredPosition().x;
    return x >= MinXPos && x <= MaxXPos;
}

void Glider::beginDrop() {
    canMove = true;
    ButtonClick->setActive(false);
}

Tween Glider::moveToHeight(float y, float duration) {
    return tween::anchoredMoveY(MoveCookie, y, duration).ease(Ease::Linear);
}

Routine Glider::StartAgain(float buttonDelay) {
    canMove = false;
    co_await seconds(buttonDelay);
    ButtonClick->setActive(true);
}

} // namespace fb::timing_taps
