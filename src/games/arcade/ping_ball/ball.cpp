/*
 * Turns touches into the motion of a ball: a touch takes hold of it, a drag moves its body to the
 * finger, and the end of the touch drops or throws it. The base polls the raw touches to time a
 * swipe and hands over to the virtual checkSwipe(), where a controller applies a force or a
 * velocity. Both controllers ignore a swipe unless isDragging is still set, so clearing that flag
 * is how a boundary cancels a throw.
 */
#include "games/arcade/ping_ball/ball.hpp"

#include "engine/core/clock.hpp"
#include "engine/input/input.hpp"
#include "shell/audio/sound_manager.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::ping_ball {
namespace {

constexpr float dropGravity = 3;
constexpr float throwGravity = 3.5f;
constexpr float throwSpin = 5;
constexpr float quietestKnock = 2;
constexpr float boundarySlowdown = 1.5f;
constexpr float boundaryReach = 0.85f;
constexpr float speedPerPixel = 0.1f;

} // namespace

void ThrownBall::pickUp() {
    isDragging = true;
    rb->setAngularVelocity(0);
    Trails->setActive(false);
}

void ThrownBall::follow(Vec2 finger) {
    if (finger.y < lowestHold) return;
    object().setPosition(Vec3{finger, 0});
    // Gravity would otherwise build up speed in the hand.
    rb->setVelocity({0, 0});
}

void ThrownBall::trackTouches() {
    for (const input::Touch& touch : input::touches()) {
        if (touch.phase == input::Phase::Began) {
            fingerDown = fingerUp = touch.position;
            fingerDownTime = clock::realNow();
        } else if (touch.phase == input::Phase::Ended) {
            fingerUp = touch.position;
            fingerUpTime = clock::realNow();
            checkSwipe();
        }
    }
}

bool ThrownBall::letGo() {
    const bool quick = fingerUpTime - fingerDownTime <= timeThreshold;
    // Even a slow release stops the ball here before it drops. With the default threshold of 0.3,
    // a touch of 0.25 s returns true and one of 0.4 s false.
    rb->setVelocity({0, 0}).setGravityScale(quick ? throwGravity : dropGravity);
    return quick;
}

void ThrownBall::onCollisionEnter(const Collision2D& collision) {
    if (!collision.hasTag("Wall") || rb->speed() < quietestKnock) return;
    SoundManager& sounds = *SoundManager::Instance;
    if (BallType == 0) sounds.PlayTapBallSound();
    if (BallType == 1) sounds.PlayMetalBallSound();
    if (BallType == 2) sounds.PlayPlasticBallSound();
}

void PingBall::onTouchDown() {
    if (GameManager::Instance->StopPlay) return;
    isDraggingCallingOnce = true;
    pickUp();
}

void PingBall::onTouchDrag() {
    if (GameManager::Instance->StopPlay) return;
    Trails->setActive(false);
    if (!isDragging) return;
    mousePosition = input::worldPosition();
    if (physics2d::linecast(rb->position(), mousePosition, {.layers = boundaryLayer})) {
        isDragging = false;
        releaseAtBoundary();
    } else {
        follow(mousePosition);
    }
}

void PingBall::releaseAtBoundary() {
    if (!std::exchange(isDraggingCallingOnce, false)) return;
    // With the default top speed of 10 this is about 6.67, both factor and cap: a finger 0.5 away
    // gives a speed of about 3.33, and one a unit or more away gives 6.67.
    const float pace = maxSwipeSpeed / boundarySlowdown;
    rb->setGravityScale(throwGravity).setVelocity(clampLength((mousePosition - rb->position()) * pace, pace));
    Trails->setActive(true);
}

void PingBall::checkSwipe() {
    // letGo() stands last because it stops the ball, which must not happen for a touch that is not
    // holding it.
    if (GameManager::Instance->StopPlay || !isDragging || !letGo()) return;
    rb->addForce((fingerDown - fingerUp) * forceValue).addTorque(throwSpin, ForceMode::Impulse);
    fingerUp = fingerDown;
    Trails->setActive(true);
    isDragging = false;
}

bool PingBall1::isNearBoundary() const {
    return physics2d::overlapCircle(rb->position(), boundaryReach, {.layers = boundaryLayer}) != nullptr;
}

void PingBall1::update() {
    // Must precede the touches, so that a swipe ending near a boundary in this frame throws
    // nothing.
    if (isNearBoundary()) isDragging = false;
    trackTouches();
}

void PingBall1::onTouchDown() {
    isDraggingOnOjbect = true;
    pickUp();
}

void PingBall1::onTouchDrag() {
    if (GameManager::Instance->StopPlay) return;
    Trails->setActive(false);
    if (isDragging) follow(input::worldPosition());
}

void PingBall1::onTouchUp() {
    if (isDragging && !isNearBoundary()) Trails->setActive(true);
}

void PingBall1::checkSwipe() {
    if (GameManager::Instance->StopPlay || !isDraggingOnOjbect || !isDragging || !letGo()) return;
    // The ball flies against the pull: 60 pixels give a speed of 6, and from 100 pixels on the
    // default cap of 10 holds.
    rb->setVelocity(clampLength((fingerDown - fingerUp) * speedPerPixel, maxSwipeSpeed));
    fingerUp = fingerDown;
    Trails->setActive(true);
    isDraggingOnOjbect = false;
}

} // namespace fb::ping_ball
