/*
 * Plays whole matches against the computer by looking one move ahead: first until a match is lost,
 * then until one is won. Each turn scores the open columns by the lines they would make and taps
 * the best or the worst of them, depending on the result wanted. A finished match stays on screen
 * until it is replayed, so a replay has to come between two matches.
 */
#include "games/board/four_in_a_row/game_controller.hpp"
#include "harness/player.hpp"

namespace fb::four_in_a_row {
namespace {

constexpr int mostMatches = 20;
constexpr int winWorth = 1000;
constexpr int blockWorth = 500;
constexpr int pieceWorth = 10;

/// The longest line that a side would get by dropping into a column.
int lineThrough(const GameController& match, int column, Piece side) {
    // The bounds are tested before the field is read, which is what stops the walks below at the
    // edge of the board.
    const auto holds = [&](Int2 cell) {
        return cell.x >= 0 && cell.x < match.numColumns && cell.y >= 0 && cell.y < match.numRows &&
               match.field[cell.x][cell.y] == side;
    };
    const Int2 landing{column, match.lowestFreeRow(column)};
    int longest = 0;
    for (const Int2& step : {Int2{1, 0}, Int2{0, 1}, Int2{1, 1}, Int2{1, -1}}) {
        // The count starts at 1 for the piece still to be dropped. Two pieces on one side and one
        // on the other make 1 + 2 + 1 = 4.
        int count = 1;
        for (Int2 cell = landing + step; holds(cell); cell += step) ++count;
        for (Int2 cell = landing - step; holds(cell); cell -= step) ++count;
        longest = std::max(longest, count);
    }
    return longest;
}

int worthOf(const GameController& match, int column) {
    const int own = lineThrough(match, column, Piece::Player);
    if (own >= match.numPiecesToWin) return winWorth;
    if (lineThrough(match, column, Piece::Computer) >= match.numPiecesToWin) return blockWorth;
    // On a board seven wide, a line of two in column 1 is worth 20 - 2 = 18. The middle only
    // decides between lines of equal length there, as the deduction never passes 3.
    return own * pieceWorth - std::abs(column - match.numColumns / 2);
}

/// Takes the best columns for a win, and the worst for a loss.
Result playMatch(Harness& game, Result wanted) {
    const auto& match = game.find<GameController>();
    const auto worth = [&](int column) { return worthOf(match, column); };
    for (int turn = 0;; ++turn) {
        game.waitFor("the next turn", [&] { return match.awaitsPlayer() || match.btnPlayAgain->isActive(); });
        if (match.btnPlayAgain->isActive()) return match.WinLoseOrDraw;
        game.wait(0.3);
        if (turn == 3 && wanted == Result::PlayerWon) game.markMidPlay();
        // Needs at least one open column, since an empty range has no minimum or maximum.
        const auto [worst, best] = std::ranges::minmax(match.GetPossibleMoves(), {}, worth);
        game.tap(atWorld(static_cast<float>(wanted == Result::PlayerWon ? best : worst), -2));
    }
}

void playAgain(Harness& game) {
    game.press("PlayAgain");
    game.waitForLoad();
}

/// The computer drops at random, so either result may take several matches.
bool playUntil(Harness& game, Result wanted) {
    for (int attempt = 0; attempt < mostMatches; ++attempt) {
        if (playMatch(game, wanted) == wanted) return true;
        playAgain(game);
    }
    return false;
}

/// Loses a match, and then wins one.
PlayResult play(Harness& game) {
    if (!playUntil(game, Result::ComputerWon)) return PlayResult::Failed;
    // Without this, the next match would find the button still active and return the lost result
    // at once.
    playAgain(game);
    return playUntil(game, Result::PlayerWon) ? PlayResult::Won : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"FourInARow"}, .play = play});

} // namespace
} // namespace fb::four_in_a_row
