#include "games/board/flip_card/cards.hpp"
#include "harness/player.hpp"

namespace fb::flip_card {
namespace {

/// Turns the cards of one picture that still lie face down.
void turnPair(Harness& game, const FlipCardManager& table, const Sprite& picture) {
    for (const Ref<FlipCardItem>& card : table.activeFlipCards) {
        if (card->cardItemSpr == picture && !card->isFlipped) game.press(card);
    }
    game.wait(0.7);
}

PlayResult play(Harness& game) {
    // A board that has just been won makes way for the next level.
    if (game.find<FlipCardManager>().CheckCompletionState()) game.waitForLoad();
    const auto& table = game.find<FlipCardManager>();
    // The cards go on changing places for a moment after play opens.
    game.waitFor("the shuffle", [&] { return table.startFlippingControl; });
    // A card left face up is matched first, so that it does not spoil another pair.
    if (table.flipCards.size() == 1) turnPair(game, table, table.flipCards.front()->cardItemSpr);
    const int pairs = table.cardCount / 2;
    for (int pair = 0; pair < pairs; ++pair) {
        if (pair == pairs / 2) game.markMidPlay();
        turnPair(game, table, table.spriItems[pair]);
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
