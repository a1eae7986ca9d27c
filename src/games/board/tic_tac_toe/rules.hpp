#pragma once

#include <array>

namespace fb::tic_tac_toe {

/// By row from the top, then by column.
using Grid = std::array<std::array<char16_t, 3>, 3>;

/// The cells of the eight lines, counted from 0 in reading order: rows, columns, then the two diagonals.
inline constexpr std::array<std::array<int, 3>, 8> lines{
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

/// The characters that stand for each side on the grid.
class GameInitializationRules {
public:
    GameInitializationRules(char16_t bot, char16_t player, char16_t blankspace)
        : bot(bot), player(player), blankspace(blankspace) {}

    char16_t getBot() const { return bot; }
    char16_t getPlayer() const { return player; }
    char16_t getBlankspace() const { return blankspace; }
    int getUnitScore() const { return unitScore; }

private:
    char16_t bot;
    char16_t player;
    char16_t blankspace;
    int unitScore = 10;
};

struct Move {
    int row = -1;
    int col = -1;
};

Grid resetBoard();
/// The unit score if the computer has a line, its negative if the player has, and otherwise 0.
int winConditions(const Grid& board, const GameInitializationRules& rules);
bool isThereMovesLeft(const Grid& board, const GameInitializationRules& rules);
/// The computer's choice, looking `difficulty` moves beyond its own. Of equal moves it takes the first.
Move findBestMove(Grid board, const GameInitializationRules& rules, int difficulty);

} // namespace fb::tic_tac_toe
