#include "games/arcade/gyroball/tilt_ball.hpp"
#include "harness/player.hpp"

namespace fb::gyroball {
namespace {

/// Tips the tray all the way round.
PlayResult play(Harness& game) {
    for (const float angle : {250.f, 20.f, 120.f, 200.f, 320.f}) {
        game.tilt(0.6f * direction(angle));
        game.wait(0.6);
        if (angle == 120) game.markMidPlay();
        game.wait(0.8);
    }
    game.tilt({0, 0});
    return game.record.sounds("gyroball/click") > 0 ? PlayResult::Played : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"Gyroball"}, .play = play});

} // namespace
} // namespace fb::gyroball
