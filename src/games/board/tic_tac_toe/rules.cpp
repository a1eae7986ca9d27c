/*
 * Scores a grid and picks the computer's move by minimax with alpha-beta pruning. findBestMove
 * tries each blank cell and has Search value the replies. Both undo their trial marks on one
 * shared working copy, which leaves the caller's grid untouched.
 */
#include "games/board/tic_tac_toe/rules.hpp"

#include <algorithm>
#include <limits>

namespace fb::tic_tac_toe {
namespace {

constexpr int beyondAnyScore = 1000;
using Limits = std::numeric_limits<int>;

struct Search {
    Grid& board;
    const GameInitializationRules& rules;
    int difficulty;

    int minimax(int depth, bool isMax, int alpha, int beta) {
        const int score = winConditions(board, rules);
        // Quicker wins and slower losses score better: a win at depth 2 gives 10 - 2 = 8, a loss
        // at depth 1 gives -10 + 1 = -9. Depth never exceeds 8, so the sign holds.
        if (score != 0) return score > 0 ? score - depth : score + depth;
        // Checked after the score, so a win at the depth limit still counts. Difficulty 0
        // therefore sees the computer's own win but not the player's reply.
        if (depth >= difficulty || !isThereMovesLeft(board, rules)) return 0;

        int best = isMax ? Limits::min() : Limits::max();
        for (auto& row : board) {
            for (char16_t& cell : row) {
                if (cell != rules.getBlankspace()) continue;
                cell = isMax ? rules.getBot() : rules.getPlayer();
                const int value = minimax(depth + 1, !isMax, alpha, beta);
                cell = rules.getBlankspace();
                if (isMax) {
                    best = std::max(best, value);
                    alpha = std::max(alpha, best);
                } else {
                    best = std::min(best, value);
                    beta = std::min(beta, best);
                }
                // Leaves this row only; a later row tries its first blank cell before the same
                // test stops it.
                if (alpha > beta) break;
            }
        }
        return best;
    }
};

} // namespace

Grid resetBoard() {
    Grid board;
    board.fill({u'_', u'_', u'_'});
    return board;
}

int winConditions(const Grid& board, const GameInitializationRules& rules) {
    const auto at = [&](int cell) { return board[cell / 3][cell % 3]; };
    for (const auto& [first, second, third] : lines) {
        if (at(first) != at(second) || at(second) != at(third)) continue;
        if (at(first) == rules.getBot()) return rules.getUnitScore();
        if (at(first) == rules.getPlayer()) return -rules.getUnitScore();
    }
    return 0;
}

bool isThereMovesLeft(const Grid& board, const GameInitializationRules& rules) {
    return std::ranges::any_of(board,
                               [&](const auto& row) { return std::ranges::count(row, rules.getBlankspace()) > 0; });
}

Move findBestMove(Grid board, const GameInitializationRules& rules, int difficulty) {
    Search search{board, rules, difficulty};
    // Stays at -1, -1 if no cell is blank.
    Move move;
    int best = Limits::min();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (board[row][col] != rules.getBlankspace()) continue;
            board[row][col] = rules.getBot();
            // Each move gets the full window, so its value is exact and the strict comparison
            // below keeps the first of equals.
            const int value = search.minimax(0, false, -beyondAnyScore, beyondAnyScore);
            board[row][col] = rules.getBlankspace();
            if (value > best) {
                best = value;
                move = {row, col};
            }
        }
    }
    return move;
}

} // namespace fb::tic_tac_toe
