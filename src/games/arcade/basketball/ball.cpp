/*
 * Steers the ball by taps and reports its baskets. update() reads the press for hop() and then
 * lets wrap() carry the ball to the other side of the screen, while the contact callbacks keep
 * isGrounded, which hop() and the game's slow fall read. CanTapNDPlay is shared with the game: a
 * basket or the end of the time clears it, and a new countdown sets it.
 */
#include "engine/animation/animator.hpp"
#include "engine/core/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/particles/particles.hpp"
#include "engine/render/camera.hpp"
#include "games/arcade/basketball/game.hpp"
#include "shell/shell.hpp"

namespace fb::basketball {
namespace {

constexpr float highestTap = 7;
constexpr float turningHeight = 1;
constexpr int hopMilliseconds = 60;

} // namespace

void TaptapBallControl::start() {
    screenWidthInWorldUnits = Offset + Camera::main().viewSize().x / 2;
    Toturials->setActive(true);
    FullGoal = CanTapNDPlay = true;
}

void TaptapBallControl::update() {
    if (rb->position().y > highestTap) return;
    if (CanTapNDPlay) {
        if (input::pressed()) hop();
        wrap();
    }
    // Just after a hop the ball still counts as grounded, so the upward speed is what keeps its
    // new trail on.
    if (isGrounded && currentTrail().activeSelf() && rb->velocity().y <= 0) hideTrails();
}

void TaptapBallControl::hop() {
    if (GameUiController::Ins->IsPointerOverUIObject() || GameManager::Instance->StopPlay) return;
    Toturials->setActive(false);
    const float heading = tapTapShortScripts->side() == 0 ? -1 : 1;
    // The speed is replaced, not added to: with the scene's numbers a hop to the left is (-4, 14)
    // from the ground and (-2, 7) in the air.
    rb->setVelocity(Vec2{heading * moveSpeed, jumpForce} * (isGrounded ? 1 : airJumpForceMultiplier));
    SoundManager::Instance->PlayBallJumpSound();
    GameUiController::Ins->TapVibrateCustom(hopMilliseconds);
    if (currentTrail().activeSelf()) return;
    hideTrails();
    currentTrail().setActive(true);
}

void TaptapBallControl::wrap() {
    const Vec2 at = rb->position();
    if (std::abs(at.x) <= screenWidthInWorldUnits) return;
    // The ball lands exactly on the limit, which the test above accepts, so the move does not set
    // off another wrap.
    object().setPosition(Vec2{std::copysign(screenWidthInWorldUnits, -at.x), at.y});
    // Starting the trail over keeps it from streaking across the screen.
    if (currentTrail().activeSelf()) currentTrail().setActive(false).setActive(true);
}

Object& TaptapBallControl::currentTrail() const {
    return ballTrilsParticle.at(tapTapShortScripts->CurrentParticleNO)->object();
}

void TaptapBallControl::hideTrails() {
    for (const auto& trail : ballTrilsParticle) trail->object().setActive(false);
}

void TaptapBallControl::ChangeDirection() {
    rb->setVelocity({isMovingRight ? -moveSpeed : moveSpeed, rb->velocity().y});
    isMovingRight = !isMovingRight;
}

void TaptapBallControl::onCollisionEnter(const Collision2D& collision) {
    if (collision.hasTag(groundTag)) isGrounded = true;
    if (!collision.hasTag(rimTag)) return;
    SoundManager::Instance->PlayBaskedColldeClip();
    if (rb->position().y > collision.object().position().y) {
        const TapTapShortScripts& game = *tapTapShortScripts;
        (game.side() == 0 ? game.HoopRightAnim : game.HoopLeftAnim)->setTrigger("Shake");
    }
    FullGoal = false;
}

void TaptapBallControl::onCollisionExit(const Collision2D& collision) {
    if (collision.hasTag(groundTag)) isGrounded = false;
}

void TaptapBallControl::onTriggerEnter(Collider2D& other) {
    if (rb->position().y > other.object().position().y + turningHeight) ChangeDirection();
    if (!other.object().hasTag(netTag) || !IsMovingDownward()) return;
    // After a basket the bar is full and taps are off, so a second pass through the net is ignored
    // until the countdown restarts. Once time is up the bar is 0, and a basket during the slow
    // fall still counts.
    if (!CanTapNDPlay && !tapTapShortScripts->CanMoveToGole()) return;
    clock::setTimeScale(1);
    CanTapNDPlay = false;
    tapTapShortScripts->GoleDone(FullGoal);
}

} // namespace fb::basketball
