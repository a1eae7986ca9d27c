#include "games/board/tic_tac_toe/match.hpp"
#include "harness/player.hpp"

namespace fb::tic_tac_toe {
namespace {

/// Thinks as the computer does at its best, with the sides exchanged.
PlayResult play(Harness& game) {
    const auto& match = game.find<TicTacToeScripts>();
    const GameInitializationRules ownSide(u'x', u'o', u'_');
    game.wait(0.5);
    for (int turn = 0; match.clicksActive; ++turn) {
        if (turn == 2) game.markMidPlay();
        const Move move = turn == 0 ? Move{1, 1} : findBestMove(match.board, ownSide, 8);
        game.tap(match.ticTacToeBoxes[move.row * 3 + move.col]);
        game.waitFor("the next turn", [&] { return match.CanTurnOn || !match.clicksActive; });
    }
    game.waitFor("NextMatch");
    game.wait(0.7);
    const int outcome = match.WinOrLosePanalTicTacPanal->WinLoseDrawIndux;
    if (outcome == Drawn) return PlayResult::Played;
    return outcome == PlayerWon ? PlayResult::Won : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"TictacToe"}, .play = play});

} // namespace
} // namespace fb::tic_tac_toe
