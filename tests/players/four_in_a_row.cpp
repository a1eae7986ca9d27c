#include "games/board/four_in_a_row/game_controller.hpp"
#include "harness/player.hpp"

namespace fb::four_in_a_row {
namespace {

constexpr int mostMatches = 5;

/// The longest line that a side would get by dropping into a column.
int lineThrough(const GameController& match, int column, Piece side) {
    const auto holds = [&](Int2 cell) {
        return cell.x >= 0 && cell.x < match.numColumns && cell.y >= 0 && cell.y < match.numRows &&
               match.field[cell.x][cell.y] == side;
    };
    const Int2 landing{column, match.lowestFreeRow(column)};
    int longest = 0;
    for (const Int2& step : {Int2{1, 0}, Int2{0, 1}, Int2{1, 1}, Int2{1, -1}}) {
        int count = 1;
        for (Int2 cell = landing + step; holds(cell); cell += step) ++count;
        for (Int2 cell = landing - step; holds(cell); cell -= step) ++count;
        longest = std::max(longest, count);
    }
    return longest;
}

int bestColumn(const GameController& match) {
    return std::ranges::max(match.GetPossibleMoves(), {}, [&](int column) {
        const int own = lineThrough(match, column, Piece::Player);
        if (own >= match.numPiecesToWin) return 1000;
        if (lineThrough(match, column, Piece::Computer) >= match.numPiecesToWin) return 500;
        return own * 10 - std::abs(column - match.numColumns / 2);
    });
}

PlayResult play(Harness& game) {
    for (int attempt = 0; attempt < mostMatches; ++attempt) {
        const auto& match = game.find<GameController>();
        for (int turn = 0;; ++turn) {
            game.waitFor("the next turn", [&] { return match.awaitsPlayer() || match.btnPlayAgain->isActive(); });
            if (match.btnPlayAgain->isActive()) break;
            game.wait(0.3);
            if (turn == 3) game.markMidPlay();
            game.tap(atWorld(static_cast<float>(bestColumn(match)), -2));
        }
        if (match.WinLoseOrDraw == Result::PlayerWon) return PlayResult::Won;
        game.press("PlayAgain");
        game.waitForLoad();
    }
    return PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"FourInARow"}, .play = play});

} // namespace
} // namespace fb::four_in_a_row
