/*
 * Finds the lines that a drop has filled, scores them and empties them in a staggered animation.
 * checkSoon waits a moment, CheckBoardStatus collects the full rows and columns, and
 * BreakAllCompletedLines recolours, rewards and breaks them; a rescue enters at that last method
 * with lines that need not be full. The coroutines overlap, so each raises unfinishedSteps_ when
 * it starts and lowers it when it ends, and isSettled holds only when all have finished.
 */
#include "engine/ui/text.hpp"
#include "games/board/grid_clear/game_play.hpp"
#include "games/board/grid_clear/score.hpp"
#include "games/board/grid_clear/screen_host.hpp"
#include "shell/audio/sound_manager.hpp"

#include <array>

namespace fb::grid_clear {
namespace {

constexpr float checkDelay = 0.1f;
constexpr float bombTickDelay = 0.5f;
constexpr float recolorPause = 0.1f;
constexpr float columnsDelay = 0.1f;
constexpr float cellInterval = 0.02f;

std::optional<Line> ifFull(Line line) {
    if (!std::ranges::all_of(line, [](Cell cell) { return cell->isFilled; })) return std::nullopt;
    return line;
}

} // namespace

Line GridClearGamePlay::GetEntireRowForRescue(int row) const {
    return GridClearBlockGridArray.at(row);
}

Line GridClearGamePlay::GetEntireColumnForRescue(int column) const {
    Line line;
    for (const Line& row : GridClearBlockGridArray) line.push_back(row.at(column));
    return line;
}

std::optional<Line> GridClearGamePlay::GetEntireRow(int row) const {
    return ifFull(GetEntireRowForRescue(row));
}

std::optional<Line> GridClearGamePlay::GetEntireColumn(int column) const {
    return ifFull(GetEntireColumnForRescue(column));
}

// The cells are taken by value, because the routine still needs them after its wait, when the
// caller's list may be gone.
Routine GridClearGamePlay::checkSoon(std::vector<Cell> placed) {
    ++unfinishedSteps_;
    co_await seconds(checkDelay);
    CheckBoardStatus(placed);
    --unfinishedSteps_;
}

void GridClearGamePlay::CheckBoardStatus(const std::vector<Cell>& placed) {
    std::vector<Line> rows;
    for (const int row : linesThrough(placed, &GridClearBlock::rowID)) {
        if (const auto line = GetEntireRow(row)) rows.push_back(*line);
    }
    // Rows and columns are both collected before anything is cleared, so a cell where two full
    // lines cross counts for both.
    std::vector<Line> columns;
    for (const int column : linesThrough(placed, &GridClearBlock::columnID)) {
        if (const auto line = GetEntireColumn(column)) columns.push_back(*line);
    }

    const int count = static_cast<int>(placed.size());
    if (rows.empty() && columns.empty()) {
        BlockShapeSpawner::Instance->FillShapeContainer();
        ScoreManager::Instance->AddScore(pointsFor(count, 0), ScoreManager::noPraise, lastPlacedBlockTransFrom, false);
    } else {
        run(BreakAllCompletedLines(rows, columns, count));
    }
    // On a board of 8 by 8 the last cell is cleared after roughly 0.1 + 0.1 + 7 * 0.02 = 0.34 s.
    // The tick comes at 0.5 s, so bombs in broken lines are gone before the others count down.
    if (hasBombs(currentMode())) after(bombTickDelay, &GridClearGamePlay::UpdateGridClearBlockCount);
}

Routine GridClearGamePlay::BreakAllCompletedLines(std::vector<Line> rows, std::vector<Line> columns, int placedCount) {
    ++unfinishedSteps_;
    std::vector<Line> all = rows;
    all.insert(all.end(), columns.begin(), columns.end());
    for (const Line& line : all) {
        // This also marks each cell as filled, so the gaps in a rescued line take the last placed
        // colour and go through the same clearing as the blocks.
        for (const Cell& cell : line) cell->SetGridClearBlockImage(lastPlacedGridClearBlockImage, lastPlacedShapeID);
    }
    ColorIndux = colorIndexOf(lastPlacedGridClearBlockImage);
    co_await seconds(recolorPause);

    reward(static_cast<int>(all.size()), placedCount);
    co_await nextFrame();

    breakLines(rows, &GridClearBlock::rowID, HorizonatalEffect);
    if (!rows.empty()) co_await seconds(columnsDelay);
    breakLines(columns, &GridClearBlock::columnID, VerticleEffect);
    // The broken lines are not awaited, so new shapes can arrive while the last cells are still
    // being emptied.
    BlockShapeSpawner::Instance->FillShapeContainer();
    --unfinishedSteps_;
}

void GridClearGamePlay::reward(int lines, int placedCount) {
    // Hidden first, so that a combo that follows another shows for its whole time.
    Combo->setActive(false).setActive(true);
    comboText->setNumber(lines);
    const std::array sounds{lineClear1, lineClear2, lineClear3, lineClear4};
    // The line count is clamped to the four sounds: one line plays lineClear1, and six lines play
    // lineClear4.
    SoundManager::Instance->PlayGridClear(sounds[std::clamp<int>(lines, 1, sounds.size()) - 1]);
    const int voice = std::min(lines, ScoreManager::praiseCount) - 1;
    ScoreManager::Instance->AddScore(pointsFor(placedCount, lines), voice, lastPlacedBlockTransFrom, true);
}

void GridClearGamePlay::breakLines(const std::vector<Line>& lines, int GridClearBlock::* axis,
                                   const std::vector<Ref<Object>>& effects) {
    for (const Line& line : lines) {
        run(BreakThisLine(line));
        // All cells of a line share this coordinate, so the first one gives the line's number. A
        // line whose number is past the end of the effects is broken without one.
        const int index = (*line.front()).*axis;
        if (index < std::ssize(effects))
            ActivateLineEffect(*effects[index], line[line.size() / 2]->object().position());
    }
}

Routine GridClearGamePlay::BreakThisLine(Line cells) {
    ++unfinishedSteps_;
    for (const Cell& cell : cells) {
        cell->ClearGridClearBlock();
        // Cells become free one at a time, so a line of eight stays partly filled for about 0.14
        // s.
        co_await seconds(cellInterval);
    }
    co_await nextFrame();
    --unfinishedSteps_;
}

void GridClearGamePlay::ActivateLineEffect(Object& effect, Vec3 position) {
    effect.setPosition(position).setActive(true);
}

} // namespace fb::grid_clear
