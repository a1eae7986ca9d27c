/*
 * Pushes each ball by the device's tilt at every physics step, and turns its collisions into
 * clicks and a shared count of hard wall knocks.
 */
#include "games/arcade/gyroball/tilt_ball.hpp"

#include "engine/input/input.hpp"
#include "shell/shell.hpp"

namespace fb::gyroball {
namespace {
// Speeds are compared squared, which saves a root: 5 stands for about 2.24 units a second.
constexpr float clickSpeedSquared = 5;
constexpr float knockSpeedSquared = 2;
constexpr int knocksPerPop = 5;
} // namespace

void TiltBallController::fixedUpdate() {
    rb->addForce(input::tilt() * Speed);
}

void TiltBallController::onCollisionEnter(const Collision2D& collision) {
    const float speedSquared = dot(rb->velocity(), rb->velocity());
    const bool mayClick = !audioS->isPlaying() && GameManager::Instance->Sound == 0;
    if (collision.hasTag(ballTag) && mayClick && speedSquared > clickSpeedSquared) audioS->play();
    if (!collision.hasTag(wallTag)) return;

    // A reference into the shared controller, so the knocks of all balls add up and the reset
    // below reaches it.
    int& knocks = GameUiController::Ins->TriggerCountwall;
    if (speedSquared > knockSpeedSquared) ++knocks;
    if (Mytest) Mytest->setNumber(knocks);
    if (knocks >= knocksPerPop) {
        GameUiController::Ins->TapPopVibrate();
        knocks = 0;
    }
}

} // namespace fb::gyroball
