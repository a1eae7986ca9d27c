#include "games/arcade/gyroball/tilt_ball.hpp"

#include "engine/core/scene.hpp"
#include "harness/player.hpp"

#include <algorithm>

namespace fb::gyroball {
namespace {

/// Tips the tray all the way round.
PlayResult play(Harness& game) {
    // Balls still rolling from an earlier round would click without this round's tilt.
    const auto still = [] {
        const auto balls = findComponents<TiltBallController>();
        return std::ranges::all_of(balls, [](const TiltBallController* ball) { return ball->rb->speed() < 0.3f; });
    };
    game.waitFor("the balls to settle", still, 20);
    const int clicksBefore = game.record.sounds("gyroball/click");
    for (const float angle : {250.f, 20.f, 120.f, 200.f, 320.f}) {
        game.tilt(0.6f * direction(angle));
        game.wait(0.6);
        if (angle == 120) game.markMidPlay();
        game.wait(0.8);
    }
    game.tilt({0, 0});
    return game.record.sounds("gyroball/click") > clicksBefore ? PlayResult::Played : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"Gyroball"}, .play = play});

} // namespace
} // namespace fb::gyroball
