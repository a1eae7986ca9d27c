/*
 * Throws balls until three more than at the start have landed, with at most 25 throws. Each throw
 * first waits for the current ball to slow down, since pullFor works from its position, and then
 * drags it by the pull that a ballistic arc to the glass asks for.
 */
#include "engine/core/scene.hpp"
#include "games/arcade/ping_ball/game.hpp"
#include "harness/player.hpp"

namespace fb::ping_ball {
namespace {

constexpr int landings = 3;
constexpr int mostThrows = 25;

/// The pull, in pixels, that lobs a ball into a glass.
Vec2 pullFor(const PingBall& ball, Vec2 glass) {
    constexpr float gravity = 3.5f * 9.81f;
    constexpr float overshoot = 2.6f;
    const Vec2 way = glass + Vec2{0, 3.3f} - ball.rb->position();
    // The arc peaks overshoot above the aim point, so way.y + overshoot must not be negative. With
    // way.y = 1, rise is about 15.7 and flight about 0.46 up plus 0.39 down.
    const float rise = std::sqrt(2 * gravity * (way.y + overshoot));
    const float flight = rise / gravity + std::sqrt(2 * overshoot / gravity);
    return -Vec2{way.x / flight, rise} * ball.rb->mass() / (ball.forceValue * 0.02f);
}

PlayResult play(Harness& game) {
    const auto& manager = game.find<BallSpawnManager>();
    const int landedBefore = manager.counterNum; // an earlier round may have landed balls already
    const auto landed = [&] { return manager.counterNum - landedBefore; };
    for (int attempt = 0; attempt < mostThrows && landed() < landings; ++attempt) {
        game.waitUntil([&] { return manager.currentBallObj->require<Body2D>().speed() < 0.1f; }, 8);
        const auto& ball = manager.currentBallObj->require<PingBall>();
        const Spot grip = Spot(ball) + Vec2{0, -30};
        game.drag({grip, grip + pullFor(ball, findObject("Glass")->position())}, 0.15);
        game.wait(0.7);
        if (attempt == 1) game.markMidPlay();
        game.wait(1.5);
    }
    return landed() >= landings ? PlayResult::Played : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"PingBall"}, .play = play});

} // namespace
} // namespace fb::ping_ball
