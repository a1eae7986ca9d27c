/*
 * Runs the clackers: a tap throws the two balls opposite ways, the cords are redrawn after the
 * balls have moved, and contacts with tagged objects make the sounds.
 */
#include "games/toys/pendulum/clackers.hpp"

#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "shell/audio/sound_manager.hpp"

namespace fb::pendulum {

void ClackerControl::update() {
    if (!input::pressed()) return;
    // If the first ball moves right at speed 3, it gets -10 sideways and the second gets +10.
    const Vec2 impulse{throwsFirstBallLeft() ? -forceAmount : forceAmount, 0};
    ball1->addImpulse(impulse);
    ball2->addImpulse(-impulse);
}

void CrackerGame::start() {
    dice().pick(RandomObject)->setActive(true);
}

void CrackerGameRop::lateUpdate() {
    line->points = {anchor->position(), physics::drawnPosition(connectedRigidbody->object())};
}

void PlayCrackerSound::onCollisionEnter(const Collision2D& hit) {
    if (!hit.hasTag(wallTag)) return;
    CollisionParticle->object().setLocalPosition(Vec3{hit.points.front(), 0});
    CollisionParticle->play();
    SoundManager::Instance->playCrackerCollidSound();
}

void PlayNeoruneSound::onCollisionEnter(const Collision2D& hit) {
    if (hit.hasTag(wallTag)) SoundManager::Instance->playNewruneCollidSound();
}

} // namespace fb::pendulum
