#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What can be said of the game without a scene: its modes, its scoring, and where a shape fits.
namespace fb::grid_clear {

enum class GameMode { CLASSIC = 1, TIMED = 2, BLAST = 3, ADVANCE = 4, CHALLENGE = 5 };
enum class GameOverReason { OUT_OF_MOVES = 0, BOMB_COUNTER_ZERO = 1, TIME_OVER = 2 };

std::string nameOf(GameMode mode);
std::optional<GameMode> modeNamed(std::string_view name);

constexpr bool hasBombs(GameMode mode) {
    return mode == GameMode::BLAST || mode == GameMode::CHALLENGE;
}

/// For a move that places so many blocks and clears so many lines.
int pointsFor(int blocks, int lines);
bool isBombDue(int moveCount);

struct ShapeGridClearBlockData {
    int rowID = 0;
    int columnID = 0;
};

/// Rows count down from the top.
struct Square {
    int row = 0;
    int column = 0;
};

struct SimulatedShapeInfo {
    int ShapeID = 0;
    std::vector<ShapeGridClearBlockData> ShapeGridClearBlocks;
    int startOffsetX = 0;
    int startOffsetY = 0;

    /// The squares that it covers with its first block on the anchor, provided that this block is in its top row.
    std::vector<Square> squaresAt(Square anchor) const;
};

/// By row and then column; true is occupied.
using SimulatedGrid = std::vector<std::vector<bool>>;

/// Every search tries the anchors in reading order.
namespace ShapePlacementSimulator {

/// From rows of anything that points at an `isFilled`.
template <class Cell>
SimulatedGrid BuildSimulatedGrid(const std::vector<std::vector<Cell>>& cells) {
    SimulatedGrid grid;
    for (const auto& row : cells) {
        grid.emplace_back();
        for (const Cell& cell : row) grid.back().push_back(cell->isFilled);
    }
    return grid;
}

bool TryPlaceShape(int baseRow, int baseColumn, const SimulatedShapeInfo& shape, const SimulatedGrid& grid);
bool CanShapeBePlaced(const SimulatedShapeInfo& shape, const SimulatedGrid& grid);
bool DoesShapeHelpCompleteLine(const SimulatedShapeInfo& shape, const SimulatedGrid& grid);
/// Marks the shape at the first anchor where it fits, and tells whether there was one.
bool ApplyShapeToGrid(const SimulatedShapeInfo& shape, SimulatedGrid& grid);

std::vector<Square> fittingAnchors(const SimulatedShapeInfo& shape, const SimulatedGrid& grid);
SimulatedGrid withShapeAt(Square anchor, const SimulatedShapeInfo& shape, SimulatedGrid grid);
int fullLines(const SimulatedGrid& grid);

} // namespace ShapePlacementSimulator

} // namespace fb::grid_clear
