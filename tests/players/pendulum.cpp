#include "games/toys/pendulum/cradle.hpp"
#include "harness/harness.hpp"
#include "harness/player.hpp"

namespace fb::pendulum {
namespace {

/// Where a ball hangs when it is still: under the fixed end of its string. The cradle may be swinging already.
float restingX(const Object& ball) {
    return ball.require<DrawLineNewton>().MyLineRendere->points.back().x;
}

PlayResult swing(Harness& game) {
    const auto balls = findComponents<PlaySoundEventsRandom>();
    game.frames(); // the strings are laid out at the end of the first frame
    const float rest = restingX(balls.back()->object());
    game.down(balls.front());
    game.slide({atWorld(-3.6f, 0.4f)}, 0.5);
    game.wait(0.6);
    game.markMidPlay();
    game.up();
    const bool passedOn = game.waitUntil([&] { return balls.back()->object().position().x > rest + 1; }, 3);
    return passedOn ? PlayResult::Played : PlayResult::Failed;
}

int clacks(const Harness& game) {
    return game.record.sounds("shell/crackter_collide") + game.record.sounds("shell/neorune_collide");
}

PlayResult clack(Harness& game) {
    const int before = clacks(game); // an earlier round in this visit may have clacked already
    for (int tap = 0; tap < 4; ++tap) {
        game.tap(atScreen(540, 500));
        game.wait(0.4);
        if (tap == 0) game.markMidPlay();
        game.wait(1.2);
    }
    return clacks(game) - before >= 3 ? PlayResult::Played : PlayResult::Failed;
}

const bool cradle = addPlayer({.scenes = {"NewTons_Pendolum"}, .play = swing});
const bool clackers = addPlayer({.scenes = {"Clackers"}, .play = clack});

} // namespace
} // namespace fb::pendulum
