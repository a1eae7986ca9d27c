#include "games/board/flip_card/cards.hpp"
#include "harness/player.hpp"

namespace fb::flip_card {
namespace {

PlayResult play(Harness& game) {
    const auto& table = game.find<FlipCardManager>();
    // The cards go on changing places for a moment after play opens.
    game.wait(2.5);
    const int pairs = table.cardCount / 2;
    for (int pair = 0; pair < pairs; ++pair) {
        if (pair == pairs / 2) game.markMidPlay();
        for (const Ref<FlipCardItem>& card : table.activeFlipCards) {
            if (card->cardItemSpr == table.spriItems[pair]) game.press(card);
        }
        game.wait(0.7);
    }
    return table.CheckCompletionState() ? PlayResult::Won : PlayResult::Failed;
}

/// The level is not stored, so it is reached by skipping.
void reach(Harness& game, int level) {
    game.launch("FlipCard");
    for (int skipped = 1; skipped < level; ++skipped) {
        game.press("Skip");
        game.waitForLoad();
    }
}

const bool registered = addPlayer({.scenes = {"FlipCard"}, .play = play, .levels = 5, .reach = reach});

} // namespace
} // namespace fb::flip_card
