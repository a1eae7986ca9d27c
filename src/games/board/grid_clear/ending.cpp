/*
 * Handles what follows when no shape fits or a bomb runs out, and also counts and places the
 * bombs. Both causes meet in offerRescue, which either has GamePlayUI show the rescue or ends the
 * game. A granted rescue returns through OnRescueDone, and after a short wait ExecuteRescue acts
 * on the reason that GamePlayUI has kept. The bombs are ticked by UpdateGridClearBlockCount, which
 * can lead into the same path.
 */
#include "engine/core/random.hpp"
#include "games/board/grid_clear/game_play.hpp"
#include "games/board/grid_clear/panels.hpp"
#include "games/board/grid_clear/score.hpp"
#include "games/board/grid_clear/screen_host.hpp"
#include "monetization/app/adjust_tracking_manager.hpp"
#include "monetization/app/services.hpp"

namespace fb::grid_clear {
namespace {

constexpr float rescueDelay = 0.5f;
constexpr int rescuedLines = 3;
constexpr int fuseLength = 9;
constexpr int fuseExtension = 4;

// A negative limit is no limit, and a limit of 0 allows nothing. With a limit of 3 the third is
// still allowed, as done is 2 by then, and the fourth is not.
bool isWithin(int limit, int done) {
    return limit < 0 || done < limit;
}

/// Fewer than three on a board that is as narrow as that.
std::vector<int> middleLines(int count) {
    std::vector<int> lines;
    const int first = std::max(count - rescuedLines, 0) / 2;
    for (int line = first; line < std::min(first + rescuedLines, count); ++line) lines.push_back(line);
    return lines;
}

std::vector<Cell> emptyCells(Line line) {
    std::erase_if(line, [](Cell cell) { return cell->isFilled; });
    return line;
}

} // namespace

void GridClearGamePlay::offerRescue(GameOverReason reason) {
    if (isWithin(MaxAllowedRescuePerGame, TotalRescueDone)) {
        GamePlayUI::Instance->ShowRescue(reason);
    } else {
        OnGameOver();
    }
}

bool GridClearGamePlay::isFreeRescueAvailable() const {
    return isWithin(MaxAllowedVideoWatchRescue, TotalFreeRescueDone);
}

void GridClearGamePlay::OnRescueDone(bool isFree) {
    ++(isFree ? TotalFreeRescueDone : TotalRescueDone);
    after(rescueDelay, &GridClearGamePlay::ExecuteRescue);
}

void GridClearGamePlay::ExecuteRescue() {
    const GameOverReason reason = GamePlayUI::Instance->currentGameOverReson;
    if (reason == GameOverReason::OUT_OF_MOVES) clearMiddle();
    if (reason != GameOverReason::BOMB_COUNTER_ZERO) return;
    for (const Cell& cell : GridClearBlockGrid) {
        if (!cell->isBomb) continue;
        // Every bomb loses one, but those at 1 or less gain four first: 0 ends at 3, 1 ends at 4,
        // and 5 also ends at 4. A bomb at 2 ends at 1, so this pass does not set off another
        // rescue for it.
        if (cell->bombCounter <= 1) cell->SetCounter(cell->bombCounter + fuseExtension);
        cell->DecreaseCounter();
    }
}

void GridClearGamePlay::clearMiddle() {
    const GameBoardGenerator& board = *GameBoardGenerator::Instance;
    std::vector<Line> rows;
    for (const int row : middleLines(board.TotalRows)) rows.push_back(GetEntireRowForRescue(row));
    std::vector<Line> columns;
    for (const int column : middleLines(board.TotalColumns)) columns.push_back(GetEntireColumnForRescue(column));
    // No shape was placed, so the placed count is 0, while three rows and three columns are
    // rewarded as six lines.
    run(BreakAllCompletedLines(rows, columns, 0));
}

void GridClearGamePlay::OnGameOver() {
    sendGameEvent("GridClear", "GameOver");
    GridClearGameController& controller = *GridClearGameController::Instance;
    ExtentionMethods::Activate(*controller.gameOverScreen);
    controller.gameOverScreen->require<GameOver>().SetLevelScore(ScoreManager::Instance->Score);
    GameProgressManager::Instance->ClearProgress();
    controller.DeactivateGridClearGamePlay();
    AdjustTrackingManager->LevelFinishedFailEvent(0, "out_of_moves");
}

void GridClearGamePlay::UpdateGridClearBlockCount() {
    for (const Cell& cell : GridClearBlockGrid) {
        if (cell->isBomb) cell->DecreaseCounter();
    }
    // Placed after the countdown, so that a new bomb keeps its full counter of 9 until the next
    // tick.
    if (isBombDue(MoveCount)) PlaceAtRandomPlace();
}

void GridClearGamePlay::PlaceAtRandomPlace() {
    const int rowCount = GameBoardGenerator::Instance->TotalRows;
    std::vector<int> rows;
    for (int row = 0; row < rowCount; ++row) {
        if (CheckRowForBombPlace(row)) rows.push_back(row);
    }
    PlaceBombAtRow(rows.empty() ? dice().range(0, rowCount) : dice().pick(rows));
}

bool GridClearGamePlay::CheckRowForBombPlace(int row) const {
    const Line& line = GridClearBlockGridArray.at(row);
    const std::size_t free = emptyCells(line).size();
    // The row must have been started and must keep a gap beside the bomb: of 8 cells, 1 to 6 may
    // be filled.
    return free >= 2 && free < line.size();
}

void GridClearGamePlay::PlaceBombAtRow(int row) {
    // emptyCells works on a copy, so the board's own row keeps all its cells. A cell that is
    // merely highlighted is not filled and can be picked.
    const std::vector<Cell> free = emptyCells(GridClearBlockGridArray.at(row));
    // A row drawn when none qualified can be full, and then no bomb is placed this time.
    if (free.empty()) return;
    const Cell cell = dice().pick(free);
    // The held shape no longer fits where it hovers.
    if (std::ranges::count(highlightingGridClearBlocks, cell) > 0) StopHighlighting();
    cell->ConvertToBomb(fuseLength);
}

} // namespace fb::grid_clear
