#include "games/line_puzzles/emoji_puzzle/board.hpp"
#include "games/line_puzzles/emoji_puzzle/flow.hpp"
#include "harness/player.hpp"

namespace fb::emoji_puzzle {
namespace {

/// The cell that a picture must be dragged to, if any.
Ref<Cell> targetOf(const Board& board, const Cell& picture) {
    if (const auto* twoPictures = dynamic_cast<const PuzzleEmojiLevelTwoPicMatch*>(&board)) {
        return picture.serialNumber == twoPictures->rightSerialNumber ? twoPictures->NotDragAbleObject : Ref<Cell>();
    }
    return *std::ranges::find(board.rightGridItems, picture.serialNumber,
                              [](auto& cell) { return cell->serialNumber; });
}

PlayResult play(Harness& game) {
    // A level that an earlier round has won makes way for the next.
    if (game.find<LevelWinOrLoose>().IsWinOrLose) game.waitForLoad();
    game.wait(0.8);
    const Board& board = game.find<Board>();
    int links = 0;
    for (const Ref<Cell>& picture : board.leftGridItems) {
        const Ref<Cell> target = targetOf(board, *picture);
        if (!target) continue;
        if (++links == std::max<int>(2, board.rightGridItems.size())) game.markMidPlay();
        // Straight, as a person drags, so that a board which lets the line brush another cell is lost.
        game.drag({atWorld(picture->anchor()), atWorld(target->anchor())}, 0.5);
        game.wait(0.3);
    }
    return game.find<LevelWinOrLoose>().IsWinOrLose ? PlayResult::Won : PlayResult::Failed;
}

void reach(Harness& game, int level) {
    game.set(levelKey, level - 1);
    game.launch(sceneName);
}

const bool registered = addPlayer({.scenes = {sceneName}, .play = play, .levels = 30, .reach = reach});

} // namespace
} // namespace fb::emoji_puzzle
