#include "games/board/number_merge/game_scene.hpp"
#include "harness/player.hpp"

namespace fb::number_merge {
namespace {

constexpr int carefulDrops = 45;
constexpr int mostDrops = 600;

/// A lane whose top block is equal, or else the lowest one.
int bestLane(GameScene& board) {
    int lowest = 0;
    int lowestHeight = rowCount;
    for (int lane = 0; lane < laneCount; ++lane) {
        int height = 0;
        while (height < rowCount && board.HasCollision(lane, height)) ++height;
        const Cell* top = board.GetCell(lane, height - 1);
        if (height < rowCount && top && top->block->Number() == board.newBlock->Number()) return lane;
        if (height < lowestHeight) {
            lowest = lane;
            lowestHeight = height;
        }
    }
    return lowest;
}

/// Merges with care for a while, and then fills one lane.
PlayResult play(Harness& game) {
    // A game that an earlier round has played out starts again.
    if (game.find<GameScene>().GameOver->isActive()) {
        game.press("Replay");
        game.waitForLoad();
    }
    auto& board = game.find<GameScene>();
    const int scoreBefore = board.currentScore;
    game.wait(0.5);
    if (game.shows("Play")) game.press("Play");
    for (int drop = 0; drop < mostDrops; ++drop) {
        game.waitFor("the next block", [&] { return board.isDragging || board.GameOver->isActive(); });
        if (board.GameOver->isActive())
            return board.currentScore > scoreBefore ? PlayResult::Played : PlayResult::Failed;
        game.wait(0.3);
        if (drop == carefulDrops) game.markMidPlay();
        game.tap(board.lanesRect[drop < carefulDrops ? bestLane(board) : 0]);
    }
    return PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"NumberMerg"}, .play = play});

} // namespace
} // namespace fb::number_merge
