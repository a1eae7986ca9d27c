/*
 * Finds the tile that differs by comparing what is drawn, presses it for twelve rounds, and then
 * presses a wrong one to end the game.
 */
#include "games/board/odd_tile/odd_tile_game.hpp"
#include "harness/player.hpp"

namespace fb::odd_tile {
namespace {

constexpr int rounds = 12;

/// Goes by what the tiles show.
Ref<Image> findTile(const std::vector<Ref<Image>>& tiles, bool odd) {
    for (const Ref<Image>& tile : tiles) {
        const auto alike = std::ranges::count_if(tiles, [&](const Ref<Image>& other) {
            return other->color() == tile->color() && other->sprite().name() == tile->sprite().name();
        });
        // Each tile also counts itself, so the odd one has a count of 1. Among nine tiles with one
        // odd, the others count 8.
        if ((alike == 1) == odd) return tile;
    }
    return nullptr;
}

PlayResult play(Harness& game) {
    // A game that an earlier round has played out starts again.
    if (game.shows("Replay")) {
        game.press("Replay");
        game.waitForLoad();
    }
    auto& run = game.find<OddTileGame>();
    // Runs once more than there are rounds to win; that last press must not score.
    for (int round = 0; round <= rounds; ++round) {
        game.wait(0.6);
        if (round == rounds / 2) game.markMidPlay();
        game.press(findTile(run.tiles(), round < rounds));
    }
    game.waitFor("Replay");
    return run.ScoreInt == rounds ? PlayResult::Played : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"FindColorGame", "FindEmoji"}, .play = play});

} // namespace
} // namespace fb::odd_tile
