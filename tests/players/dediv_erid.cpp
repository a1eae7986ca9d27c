#include "games/line_puzzles/dediv_erid/game_define.hpp"
#include "games/line_puzzles/dediv_erid/gameplay_control.hpp"
#include "harness/player.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::dediv_erid {
namespace {

Ref<VirEvuvGameplayControl> waitForBoard(Harness& game) {
    const Ref<VirEvuvGameplayControl> board = game.find<VirEvuvGameplayControl>();
    game.waitFor("the board", [&] { return static_cast<bool>(board->currentBlock); });
    return board;
}

/// Draws the stored solution in one stroke.
PlayResult play(Harness& game) {
    // A board that an earlier round has won makes way for the next level.
    if (game.find<VirEvuvGameplayControl>().CanWin) game.waitForLoad();
    const Ref<VirEvuvGameplayControl> board = waitForBoard(game);
    game.wait(0.3);
    const std::vector<Ref<VirEvuvBlock>> solution = board->listBlocks;
    const int playing = GameManager::Instance->DedivEridPuzzleLvl;
    // The win saves the next level before the scene reloads, so a reload without it is no win.
    const auto won = [&] {
        return board ? board->WinPopup->isActive() : GameManager::Instance->DedivEridPuzzleLvl > playing;
    };
    game.down(atWorld(solution.front()->position()));
    for (std::size_t i = 1; i < solution.size(); ++i) {
        game.move(atWorld(solution[i]->position()));
        game.wait(0.06);
        if (i == solution.size() * 2 / 3) game.markMidPlay();
    }
    game.up();
    if (!game.waitUntil(won)) return PlayResult::Failed;
    game.wait(0.4);
    return PlayResult::Won;
}

void reach(Harness& game, int level) {
    game.set("Medium", level);
    game.set(overallLevelKey, level);
    game.set("IsToturialInGameDone", level > 1 ? 1 : 0);
    game.launch(sceneName);
    waitForBoard(game);
}

const bool registered = addPlayer({.scenes = {sceneName}, .play = play, .levels = 210, .reach = reach});

} // namespace
} // namespace fb::dediv_erid
