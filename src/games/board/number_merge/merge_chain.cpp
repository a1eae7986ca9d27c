/*
 * Resolves a landing: equal neighbours slide into the cell, its number doubles for each, and the
 * gaps close. The grid is then searched for further matches, and each one starts coTryMerge again.
 * When nothing matches, the chain deals the next block, or ends the game if gameFailed is set.
 * Cells change owner before a drop is animated, so the grid may be ahead of the screen.
 */
#include "engine/core/core.hpp"
#include "games/board/number_merge/game_scene.hpp"

namespace fb::number_merge {
namespace {

constexpr float moveDuration = 0.2f;
constexpr float deadLineTime = 1;

} // namespace

Routine GameScene::coTryMerge(Cell* cell) {
    if (!cell) co_return;
    // A copy, because the shared buffer may be refilled while this routine is suspended.
    const std::vector<Cell*> mergeableCells = GetAroundCells(*cell);
    if (mergeableCells.empty() && gameFailed) {
        gameOver->setActive(true);
        animDeadLine->play("Dead Line");
        co_await seconds(deadLineTime);
        GameOverFun();
        co_return;
    }
    if (mergeableCells.empty()) {
        run(coMakeNewBlock());
        co_return;
    }

    std::vector<TaskHandle> moves;
    moves.reserve(mergeableCells.size());
    for (const Cell* neighbour : mergeableCells) moves.push_back(run(MoveBlock(neighbour->block, cell, true)));
    for (const TaskHandle& move : moves) co_await move;
    for (Cell* neighbour : mergeableCells) {
        if (!neighbour->block) continue;
        // One doubling for each neighbour: a 4 that meets two other 4s becomes 8, then 16, and
        // scores 16.
        cell->block->setNumber(cell->block->Number() * 2);
        std::exchange(neighbour->block, nullptr)->object().destroy();
    }
    ++combo;
    RefreshScore(cell->block->Number());
    co_await DropBlocksAbove(cell->x, cell->y);
    co_await DropBlocksAbove2();
    CheckIfAnyMatchFound();
}

// Lowers the merged block into a gap beneath it. If it stood in row 3 and took in row 2, with row
// 1 filled, it moves to row 2. With no gap it stays, and targetCell is left unchanged.
Routine GameScene::DropBlocksAbove(int column, int startRow) {
    int row = startRow - 1;
    while (row >= 0 && grid_[column][row].block) --row;
    if (row < 0 || !grid_[column][startRow].block) co_return;
    while (!HasCollision(column, row - 1)) --row;
    targetCell = &grid_[column][row];
    targetCell->block = std::exchange(grid_[column][startRow].block, nullptr);
    co_await MoveBlock(targetCell->block, targetCell, false);
}

Routine GameScene::DropBlocksAbove2() {
    std::vector<TaskHandle> moves;
    for (auto& lane : grid_) {
        // Going upwards lets each move open the gap for the next: with row 1 empty, row 2 moves to
        // 1 and then row 3 to 2. One pass lowers a stack by one row.
        for (int row = 0; row < topRow; ++row) {
            if (lane[row].block || !lane[row + 1].block) continue;
            lane[row].block = std::exchange(lane[row + 1].block, nullptr);
            moves.push_back(run(MoveBlock(lane[row].block, &lane[row], false)));
        }
    }
    for (const TaskHandle& move : moves) co_await move;
}

Routine GameScene::MoveBlock(Ref<Block> block, Cell* target, bool Merg) {
    const Vec3 from = block->object().position();
    const Vec3 to = gridRects[target->x].Lane1[target->y]->position();
    for (float elapsed = 0; elapsed < moveDuration; elapsed += clock::delta()) {
        block->object().setPosition(lerp(from, to, elapsed / moveDuration));
        co_await nextFrame();
    }
    block->object().setPosition(to);
    if (Merg) {
        target->block->PlayParticle(true);
        target->block->Blink();
    }
    block->x = target->x;
    block->y = target->y;
}

void GameScene::CheckIfAnyMatchFound() {
    for (auto& lane : grid_) {
        for (Cell& cell : lane) {
            // The last match wins, so the rightmost lane and its highest matching cell go first.
            // Without a match, an earlier targetCell may remain; coTryMerge then finds no
            // neighbours and ends the chain.
            if (!GetAroundCells(cell).empty()) targetCell = &cell;
        }
    }
    run(targetCell && targetCell->block ? coTryMerge(targetCell) : coMakeNewBlock());
}

} // namespace fb::number_merge
