/*
 * Plays the basketball game by predicting flights. Every two frames the player looks at the ball
 * and taps if a hop would score or keep the ball in play. After three baskets, or when its
 * patience runs out, it waits for the game to end.
 */
#include "games/arcade/basketball/game.hpp"
#include "harness/player.hpp"

namespace fb::basketball {
namespace {

constexpr int baskets = 3;
constexpr double patience = 150;

/// Whether a flight comes down through the middle of a hoop.
bool dropsIn(Vec2 from, Vec2 velocity, float gravity, Vec2 hoop) {
    // Squared vertical speed at hoop height, negative if the ball never gets there. From 2 below
    // the hoop under a gravity of 9.81, rising at 8 gives 64 - 39.24 = 24.76 and passes, while
    // rising at 7 gives 9.76 and is turned down.
    const float fallSquared = velocity.y * velocity.y + 2 * gravity * (from.y - hoop.y);
    if (fallSquared < 20) return false;
    const float flight = (velocity.y + std::sqrt(fallSquared)) / gravity;
    return std::abs(from.x + velocity.x * flight - hoop.x) < 0.3f;
}

bool shouldTap(const TapTapShortScripts& manager) {
    const TaptapBallControl& ball = *manager.taptapBall;
    if (ball.isGrounded) return true;
    const Vec2 at = ball.rb->position();
    const Vec2 hoop = (manager.side() == 0 ? manager.HoopRight : manager.HoopLeft)->position();
    const float heading = manager.side() == 0 ? -1 : 1;
    const float gravity = 9.81f * ball.rb->gravityScale();
    // This flight already scores, and a tap would spoil it.
    if (dropsIn(at, ball.rb->velocity(), gravity, hoop)) return false;
    // Positive while a hop would carry the ball towards the hoop.
    const float ahead = (hoop.x - at.x) * heading;
    // This close to the hoop, a tap only frees a ball that has come to rest.
    if (std::abs(ahead) < 1.1f) return ball.rb->speed() < 0.05f;
    const Vec2 hop = Vec2{heading * ball.moveSpeed, ball.jumpForce} * ball.airJumpForceMultiplier;
    // Besides a scoring hop, taps keep up a ball that is low and no longer rising fast.
    return dropsIn(at, hop, gravity, hoop) || (at.y < hoop.y + 0.7f && ball.rb->velocity().y < 3);
}

/// Scores a few baskets, and then lets the time run out.
PlayResult play(Harness& game) {
    // A game that an earlier round has played out starts again.
    if (game.shows("Replay")) {
        game.press("Replay");
        game.waitForLoad();
    }
    // Looked up after any reload, which replaces the scene's objects.
    const auto& manager = game.find<TapTapShortScripts>();
    const int scoreBefore = manager.ScoreCount;
    const double end = game.time() + patience;
    for (int made = 0; made < baskets && game.time() < end && !manager.GameOverScreen->isActive();) {
        const int before = manager.ScoreCount;
        if (shouldTap(manager)) game.tap(atScreen(540, 700));
        game.frames(2);
        if (manager.ScoreCount == before) continue;
        if (++made == 2) game.markMidPlay();
        game.wait(1);
    }
    game.waitFor("Replay", 130);
    return manager.ScoreCount > scoreBefore ? PlayResult::Played : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"TabTabShort"}, .play = play});

} // namespace
} // namespace fb::basketball
