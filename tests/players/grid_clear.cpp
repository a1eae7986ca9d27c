/*
 * Plays by trying out the placements of the offered shapes on a simulated grid and dragging one of
 * them onto the real board. The first 24 turns take the placement with the highest merit, and
 * later turns the lowest, which fills the board until nothing fits. The round counts as played if
 * at least one chosen placement completed a line.
 */
#include "games/board/grid_clear/game_play.hpp"
#include "harness/player.hpp"

namespace fb::grid_clear {
namespace {

using namespace ShapePlacementSimulator;

constexpr int carefulMoves = 24;
constexpr int mostMoves = 600;

struct Move {
    Ref<ShapeInfo> shape;
    Square anchor;
    int lines = 0;
    int merit = 0;
};

/// How many sides of its blocks touch other blocks or the frame.
int snugness(const std::vector<Square>& squares, const GridClearGamePlay& play) {
    int sides = 0;
    for (const auto [row, column] : squares) {
        for (const Square next : {Square{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}}) {
            const Cell cell = play.cellAt(next);
            // A square without a cell lies outside the frame and counts as touched, and testing
            // that first keeps isFilled from being read through null. A single block in the corner
            // of an empty board scores 2.
            sides += !cell || cell->isFilled;
        }
    }
    return sides;
}

std::vector<Move> possibleMoves(const GridClearGamePlay& play) {
    const SimulatedGrid grid = BuildSimulatedGrid(play.GridClearBlockGridArray);
    std::vector<Move> moves;
    for (const Ref<ShapeInfo>& shape : BlockShapeSpawner::Instance->offeredShapes()) {
        const SimulatedShapeInfo record = shape->simulated();
        for (const Square anchor : fittingAnchors(record, grid)) {
            const int lines = fullLines(withShapeAt(anchor, record, grid));
            // Lines weigh most: one line with 5 touching sides gives 20 + 5 = 25. The shape is not
            // on the real board yet, so its own blocks do not count as neighbours.
            moves.push_back({shape, anchor, lines, 20 * lines + snugness(record.squaresAt(anchor), play)});
        }
    }
    return moves;
}

void make(Harness& game, const Move& move) {
    game.down(move.shape);
    const Vec3 target = GridClearGamePlay::Instance->cellAt(move.anchor)->object().position();
    // Finds where the shape's own position must go for its first block to land on the anchor. If
    // that block sits 1 to the left of the shape's position, the middle is 1 to the right of the
    // target. The positions are read after the press, so they include whatever it did to the
    // shape.
    const Vec3 middle =
        target + move.shape->object().position() - move.shape->firstGridClearBlock.GridClearBlock->position();
    // The finger goes elsewhere than the shape: for a middle at y = 3 it moves to 3 / 1.5 - 1.5 =
    // 0.5.
    game.slide({move.shape, atWorld(middle.x, middle.y / 1.5f - 1.5f)}, 0.2);
    game.up();
}

/// Clears lines for a while, and then wastes room until the game is over.
PlayResult play(Harness& game) {
    // A game that an earlier round has played out starts again, on a fresh board in the same scene.
    if (game.shows("Replay")) game.press("Replay");
    game.wait(1);
    const Ref<GridClearGamePlay> board = GridClearGamePlay::Instance;
    int clears = 0;
    for (int turn = 0; board && turn < mostMoves; ++turn) {
        const std::vector<Move> moves = possibleMoves(*board);
        if (moves.empty()) {
            game.press("NoThanks");
            break;
        }
        const Move move =
            turn < carefulMoves ? std::ranges::max(moves, {}, &Move::merit) : std::ranges::min(moves, {}, &Move::merit);
        make(game, move);
        game.wait(0.35);
        // Counts moves that complete lines, not the lines, so a move that fills two adds one.
        if (move.lines > 0 && ++clears == 3) game.markMidPlay();
        game.wait(0.5);
    }
    game.waitFor("Replay");
    game.wait(0.5);
    return clears > 0 ? PlayResult::Played : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"GridClear"}, .play = play});

} // namespace
} // namespace fb::grid_clear
