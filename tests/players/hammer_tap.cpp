/*
 * Presses the hit button until the toy switches its own button off, with a limit of 20 presses,
 * and then waits for it to return.
 */
#include "games/toys/hammer_tap/hammer_tap_scripts.hpp"
#include "harness/player.hpp"

namespace fb::hammer_tap {
namespace {

PlayResult driveNail(Harness& game) {
    const auto& toy = game.find<HammerTapScripts>();
    for (int taps = 0; taps < 20 && toy.Button->isActive(); ++taps) {
        game.press("Hit");
        game.wait(0.13);
        if (taps == 5) game.markMidPlay();
        // Together with the wait above, this spaces the blows 0.3 apart, with the mark falling
        // partway through one.
        game.wait(0.17);
    }
    if (toy.Button->isActive()) return PlayResult::Failed;
    game.waitFor("Hit");
    return PlayResult::Played;
}

const bool registered = addPlayer({.scenes = {"HammerTap"}, .play = driveNail});

} // namespace
} // namespace fb::hammer_tap
