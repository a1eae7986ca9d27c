#include "games/arcade/colour_match/game.hpp"
#include "harness/player.hpp"

namespace fb::colour_match {
namespace {

constexpr int catches = 10;

/// Turns the square for each block, and then leaves it alone.
PlayResult play(Harness& game) {
    // A game that an earlier round has played out starts again.
    if (game.shows("Replay")) {
        game.press("Replay");
        game.waitForLoad();
    }
    const auto& match = game.find<ColorMatchGameManager>();
    const int scoreBefore = match.score;
    game.tap(atScreen(540, 500));
    std::size_t top = 0;
    for (int caught = 0; caught < catches; ++caught) {
        game.waitFor("a block", [] { return findComponent<ColorMatchSpawnPrefab>() != nullptr; });
        const Ref<Object> block = game.find<ColorMatchSpawnPrefab>().object();
        for (; !block->hasTag(colours[top].tag); top = (top + 1) % colours.size()) {
            game.tap(atScreen(900, 500));
            game.wait(0.1);
        }
        game.waitFor("its landing", [&] { return !block; });
        game.wait(0.1);
    }
    game.markMidPlay();
    game.waitFor("Replay", 60);
    return match.score - scoreBefore >= catches ? PlayResult::Played : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"ColourMatch"}, .play = play});

} // namespace
} // namespace fb::colour_match
