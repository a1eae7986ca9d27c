#include "games/board/tic_tac_toe/match.hpp"
#include "harness/player.hpp"

namespace fb::tic_tac_toe {
namespace {

constexpr int wholeGame = 8;
/// The player throws the matches of this depth, so that a run's first four are a win, a loss, a win and a draw.
constexpr int thrownDepth = 4;

/// Thinks as the computer does at its best, with the sides exchanged.
Move bestMove(const Grid& board) {
    if (board == resetBoard()) return {1, 1};
    return findBestMove(board, {u'x', u'o', u'_'}, wholeGame);
}

/// Looks no further than its own line, and so blocks nothing.
Move carelessMove(const Grid& board) {
    return findBestMove(board, {u'x', u'o', u'_'}, 0);
}

Outcome expectedAt(int depth) {
    if (depth == 0) return PlayerWon;
    return depth == thrownDepth ? ComputerWon : Drawn;
}

PlayResult play(Harness& game) {
    // A match that an earlier round has finished makes way for the next.
    if (game.shows("NextMatch")) {
        game.press("NextMatch");
        game.waitForLoad();
    }
    const auto& match = game.find<TicTacToeScripts>();
    const Outcome expected = expectedAt(match.difficulty);
    game.wait(0.5);
    for (int turn = 0; match.clicksActive; ++turn) {
        if (turn == 2) game.markMidPlay();
        const Move move = expected == ComputerWon ? carelessMove(match.board) : bestMove(match.board);
        game.tap(match.ticTacToeBoxes[move.row * 3 + move.col]);
        game.waitFor("the next turn", [&] { return match.CanTurnOn || !match.clicksActive; });
    }
    game.waitFor("NextMatch");
    game.wait(0.7);
    if (match.WinOrLosePanalTicTacPanal->WinLoseDrawIndux != expected) return PlayResult::Failed;
    return expected == PlayerWon ? PlayResult::Won : PlayResult::Played;
}

/// The count of matches is not stored, so a later one is reached by playing those before it.
void reach(Harness& game, int level) {
    game.launch("TictacToe");
    for (int played = 1; played < level; ++played) {
        play(game);
        game.press("NextMatch");
        game.waitForLoad();
    }
}

const bool registered = addPlayer({.scenes = {"TictacToe"}, .play = play, .levels = 4, .reach = reach});

} // namespace
} // namespace fb::tic_tac_toe
