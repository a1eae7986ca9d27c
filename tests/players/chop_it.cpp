/*
 * Chops one vegetable to the end by pressing Cut once per slice, with a pause after each press.
 * The round is won if the game's slice index then equals the number of slices.
 */
#include "games/arcade/chop_it/game.hpp"
#include "harness/harness.hpp"
#include "harness/player.hpp"

namespace fb::chop_it {
namespace {

PlayResult play(Harness& game) {
    const auto& kitchen = game.find<ChopItGameScript>();
    // A vegetable that an earlier round has chopped up makes way for the next.
    if (kitchen.SliceIndex == std::ssize(kitchen.instantiatedVegetable->slices))
        game.waitFor("the next vegetable", [&] { return kitchen.SliceIndex == 0; });
    // Counted only after any change of vegetable, since the next one may have a different number
    // of slices.
    const int slices = static_cast<int>(kitchen.instantiatedVegetable->slices.size());
    for (int cut = 0; cut < slices; ++cut) {
        game.press("Cut");
        game.wait(0.35);
        if (cut == slices / 2) game.markMidPlay();
    }
    return kitchen.SliceIndex == slices ? PlayResult::Won : PlayResult::Failed;
}

void reach(Harness& game, int level) {
    // Stored counting from 0, and before the launch so that the scene starts with it.
    game.set(vegetableKey, level - 1);
    game.launch("ChopIt");
}

const bool registered = addPlayer({.scenes = {"ChopIt"}, .play = play, .levels = vegetableCount, .reach = reach});

} // namespace
} // namespace fb::chop_it
