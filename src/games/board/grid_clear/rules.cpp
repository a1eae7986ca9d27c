/*
 * Holds the rules that need no scene: mode names, points, the pace of the bombs, and where shapes
 * fit on a grid of booleans. The placement functions build on one another: squaresAt turns an
 * anchor into squares, TryPlaceShape tests them, fittingAnchors collects the anchors that pass,
 * and the searches work from that list.
 */
#include "games/board/grid_clear/rules.hpp"

#include <algorithm>
#include <array>
#include <functional>

namespace fb::grid_clear {
namespace {

// In the order of GameMode, whose values start at 1; hence the shift by one in both conversions.
// The names are also part of saved games, so changing one loses the game stored under it.
constexpr std::array modeNames{"CLASSIC", "TIMED", "BLAST", "ADVANCE", "CHALLENGE"};

} // namespace

std::string nameOf(GameMode mode) {
    return modeNames.at(static_cast<int>(mode) - 1);
}

std::optional<GameMode> modeNamed(std::string_view name) {
    const auto found = std::ranges::find(modeNames, name);
    if (found == modeNames.end()) return std::nullopt;
    return static_cast<GameMode>(found - modeNames.begin() + 1);
}

int pointsFor(int blocks, int lines) {
    constexpr std::array bonuses{100, 300, 600, 1000};
    constexpr int bonusForEachOfMany = 300;
    if (lines == 0) return blocks;
    // Four blocks and two lines give 40 + 300 = 340; with five lines it is 40 + 5 * 300 = 1540.
    // The number of lines must not be negative, since it indexes the bonuses.
    return 10 * blocks + (lines <= std::ssize(bonuses) ? bonuses[lines - 1] : bonusForEachOfMany * lines);
}

// The gap shrinks from five moves to four, three and two, and the remainders join the stretches:
// after 5 and 10 come 14 to 30, then 33 to 48, then 50. Move 0 counts as due.
bool isBombDue(int moveCount) {
    if (moveCount <= 10) return moveCount % 5 == 0;
    if (moveCount <= 30) return moveCount % 4 == 2;
    if (moveCount <= 48) return moveCount % 3 == 0;
    return moveCount % 2 == 0;
}

std::vector<Square> SimulatedShapeInfo::squaresAt(Square anchor) const {
    std::vector<Square> squares;
    squares.reserve(ShapeGridClearBlocks.size());
    for (const auto& block : ShapeGridClearBlocks) {
        // The offsets have opposite signs. With only startOffsetY set, to 1, and the anchor (3,
        // 4), blocks (0, 1) and (1, 0) give (3, 4) and (4, 3). Nothing is clipped, so squares may
        // lie off the grid.
        squares.push_back({anchor.row + block.rowID + startOffsetX, anchor.column + block.columnID - startOffsetY});
    }
    return squares;
}

namespace ShapePlacementSimulator {

bool TryPlaceShape(int baseRow, int baseColumn, const SimulatedShapeInfo& shape, const SimulatedGrid& grid) {
    return std::ranges::all_of(shape.squaresAt({baseRow, baseColumn}), [&](Square square) {
        return square.row >= 0 && square.row < std::ssize(grid) && square.column >= 0 &&
               square.column < std::ssize(grid[square.row]) && !grid[square.row][square.column];
    });
}

bool CanShapeBePlaced(const SimulatedShapeInfo& shape, const SimulatedGrid& grid) {
    return !fittingAnchors(shape, grid).empty();
}

bool DoesShapeHelpCompleteLine(const SimulatedShapeInfo& shape, const SimulatedGrid& grid) {
    // Lines that were full beforehand count too, so the answer is about the shape only on a grid
    // that has none.
    return std::ranges::any_of(fittingAnchors(shape, grid),
                               [&](Square anchor) { return fullLines(withShapeAt(anchor, shape, grid)) > 0; });
}

bool ApplyShapeToGrid(const SimulatedShapeInfo& shape, SimulatedGrid& grid) {
    const std::vector<Square> anchors = fittingAnchors(shape, grid);
    if (anchors.empty()) return false;
    grid = withShapeAt(anchors.front(), shape, grid);
    return true;
}

std::vector<Square> fittingAnchors(const SimulatedShapeInfo& shape, const SimulatedGrid& grid) {
    std::vector<Square> anchors;
    for (int row = 0; row < std::ssize(grid); ++row) {
        for (int column = 0; column < std::ssize(grid[row]); ++column) {
            if (TryPlaceShape(row, column, shape, grid)) anchors.push_back({row, column});
        }
    }
    return anchors;
}

SimulatedGrid withShapeAt(Square anchor, const SimulatedShapeInfo& shape, SimulatedGrid grid) {
    // Marks a copy of the caller's grid; an anchor that puts a square off the grid makes at()
    // throw.
    for (const auto [row, column] : shape.squaresAt(anchor)) grid.at(row).at(column) = true;
    return grid;
}

int fullLines(const SimulatedGrid& grid) {
    int lines = 0;
    for (const auto& row : grid) lines += std::ranges::all_of(row, std::identity());
    // The first row sets the number of columns, so no other row may be shorter.
    for (std::size_t column = 0; !grid.empty() && column < grid.front().size(); ++column) {
        lines += std::ranges::all_of(grid, [column](const auto& row) -> bool { return row[column]; });
    }
    return lines;
}

} // namespace ShapePlacementSimulator

} // namespace fb::grid_clear
