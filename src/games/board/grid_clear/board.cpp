/*
 * Holds the look and state of each board cell, lays the cells out and puts a saved game back on
 * them. The generator loads the saved game in start, so GenerateBoard has to run later; it creates
 * the cells, registers them with GridClearGamePlay and only then restores blocks, bombs, score and
 * move count. A cell keeps its flags apart from its image, so a preview can change the look while
 * isFilled stays as it was. A bomb whose counter reaches zero reports to GridClearGamePlay.
 */
#include "games/board/grid_clear/board.hpp"

#include "engine/core/strings.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"
#include "games/board/grid_clear/game_play.hpp"
#include "games/board/grid_clear/score.hpp"
#include "games/board/grid_clear/screen_host.hpp"
#include "shell/util/helpers.hpp"

namespace fb::grid_clear {
namespace {

constexpr std::string_view spriteFolder = "grid_clear/";
constexpr float highlightAlpha = 0.5f;
constexpr float shrinkTime = 0.35f;
constexpr float fadeTime = 0.3f;

} // namespace

Sprite blockSprite(int colorIndex) {
    return fmt::format("{}{}", spriteFolder, colorIndex);
}

// The inverse of blockSprite: it cuts off the folder and parses the rest, so "grid_clear/3" gives
// 3. The name must begin with that folder, as substr throws if the name is shorter than the
// prefix.
int colorIndexOf(const Sprite& block) {
    return Extentions::TryParseInt(block.name().substr(spriteFolder.size()), 0);
}

void GridClearBlock::onEnable() {
    if (hasBombs(currentMode())) txtCounter = object().child(0).child(0).require<Text>();
}

void GridClearBlock::show(const Sprite& sprite, float alpha) {
    // A block that is still shrinking away would otherwise take the new one with it.
    tween::kill(GridClearBlockImage);
    GridClearBlockImage->object().setScale(1);
    GridClearBlockImage->setSprite(sprite).setColor(colors::white.withAlpha(alpha));
}

void GridClearBlock::SetHighlightImage(const Sprite& sprite) {
    show(sprite, highlightAlpha);
}

void GridClearBlock::StopHighlighting() {
    show({}, 0);
}

void GridClearBlock::SetGridClearBlockImage(const Sprite& sprite, int id) {
    SetGridClearBlockImage2(sprite);
    GridClearBlockID = id;
    isFilled = true;
}

void GridClearBlock::SetGridClearBlockImage2(const Sprite& sprite) {
    // Saved before show replaces it, because this is the look that ResetToFilledImage brings back.
    // A second call without a reset in between saves the first preview instead.
    filledSprite = GridClearBlockImage->sprite();
    show(sprite, 1);
}

void GridClearBlock::ResetToFilledImage() {
    // The opacity is left alone, or a cell that was cleared since its preview would come back.
    if (filledSprite) GridClearBlockImage->setSprite(filledSprite);
}

void GridClearBlock::ClearGridClearBlock() {
    auto& background = object().require<Image>();
    tween::killOnly(background);
    // The background waits out the block's 0.3 s fade and then comes in over 0.35 s, so the whole
    // change takes about 0.65 s.
    tween::fade(background, 1, shrinkTime).from(0.f).delay(fadeTime);
    tween::fade(GridClearBlockImage, 0, fadeTime);
    // At the end of the shrink StopHighlighting empties the image and sets its scale back to 1, at
    // opacity 0.
    tween::scale(GridClearBlockImage, 0.f, shrinkTime).onComplete(*this, &GridClearBlock::StopHighlighting);
    // The state changes now and not when the tweens end, so a reader of isFilled sees a free cell
    // while the block is still visible.
    GridClearBlockID = -1;
    isFilled = false;
    if (isBomb) RemoveCounter();
}

void GridClearBlock::ConvertToFilledGridClearBlock(int id) {
    if (const auto* shape = BlockShapeSpawner::Instance->findShape(id)) SetGridClearBlockImage(shape->sprite, id);
}

void GridClearBlock::ConvertToBomb(int counter) {
    show(GridClearGamePlay::Instance->BombSprite, 1);
    // Saved after show, unlike in SetGridClearBlockImage2, so that ResetToFilledImage keeps the
    // bomb's look and not an earlier one.
    filledSprite = GridClearBlockImage->sprite();
    isFilled = true;
    isBomb = true;
    SetCounter(counter);
}

// Needs txtCounter, which onEnable looks up only in modes with bombs.
void GridClearBlock::SetCounter(int counter) {
    bombCounter = counter;
    txtCounter->setNumber(counter).object().setActive(true);
}

void GridClearBlock::DecreaseCounter() {
    SetCounter(bombCounter - 1);
    // Only a counter that lands exactly on 0 reports, so one that goes on below zero stays silent.
    if (bombCounter == 0) GridClearGamePlay::Instance->OnBombCounterOver();
}

void GridClearBlock::RemoveCounter() {
    txtCounter->setText("").object().setActive(false);
    bombCounter = 0;
    isBomb = false;
}

void GameBoardGenerator::awake() {
    if (!Instance) Instance = this;
}

void GameBoardGenerator::start() {
    previousSessionData = GameProgressManager::Instance->GetPreviousSessionData();
}

void GameBoardGenerator::GenerateBoard() {
    // The saved rows decide the size of the board, and the first of them sets the number of
    // columns for all.
    if (previousSessionData && !previousSessionData->GridClearBlockGridInfo.empty()) {
        const auto& rows = previousSessionData->GridClearBlockGridInfo;
        TotalRows = static_cast<int>(rows.size());
        TotalColumns = static_cast<int>(split(rows.front(), ',').size());
    }
    GridClearBlockWidth = static_cast<int>(GridClearBlockWidth * GridClearBlockSize);
    GridClearBlockHeight = static_cast<int>(GridClearBlockHeight * GridClearBlockSize);
    const Int2 pitch = Int2{GridClearBlockWidth, GridClearBlockHeight} + GridClearBlockSpace;
    // The grid is balanced around zero. With 8 columns, a side of 56 and a gap of 5 the pitch is
    // 61, so the first column lies at -(61 * 7 / 2) = -213 and the last at 214, integer division
    // dropping the half.
    startPosx = -(pitch.x * (TotalColumns - 1) / 2);
    startPosy = pitch.y * (TotalRows - 1) / 2;

    GridClearGamePlay& play = *GridClearGamePlay::Instance;
    play.GridClearBlockGridArray.assign(TotalRows, {});
    for (int row = 0; row < TotalRows; ++row) {
        for (int column = 0; column < TotalColumns; ++column) {
            Object& made = GenerateNewGridClearBlock(row, column);
            made.rect().setAnchoredPosition({startPosx + column * pitch.x, startPosy - row * pitch.y});
            made.require<BoxCollider>().setSize(made.rect().size());
            auto& cell = made.require<GridClearBlock>();
            cell.GridClearBlockImage = made.child(0).require<Image>();
            cell.rowID = row;
            cell.columnID = column;
            play.GridClearBlockGrid.emplace_back(cell);
            play.GridClearBlockGridArray[row].emplace_back(cell);
            ++cellIndex;
        }
    }
    // Has to follow the loops, because restore looks up the finished cells by row and column.
    SetupPreviousSessionBoard();
}

Object& GameBoardGenerator::GenerateNewGridClearBlock(int row, int column) {
    Object& cell = instantiate(emptyGridClearBlockTemplate, BoardContent);
    const Vec2 size{GridClearBlockWidth, GridClearBlockHeight};
    cell.rect().setSize(size);
    cell.child(0).rect().setSize(size);
    return cell.setName(fmt::format("GridClearBlock-{}-{}", row, column));
}

bool GameBoardGenerator::IsValidGridClearBlock(int row, int column) const {
    return GridClearGamePlay::Instance->IsValidGridClearBlock(row, column);
}

void GameBoardGenerator::SetupPreviousSessionBoard() {
    if (previousSessionData) restore(*previousSessionData);
    GameProgressManager::Instance->ClearProgress();
}

void GameBoardGenerator::restore(const PreviousSessionData& saved) {
    GridClearGamePlay& play = *GridClearGamePlay::Instance;
    for (int row = 0; row < std::ssize(saved.GridClearBlockGridInfo); ++row) {
        const std::vector<std::string> ids = split(saved.GridClearBlockGridInfo[row], ',');
        for (int column = 0; column < std::ssize(ids); ++column) {
            const int id = Extentions::TryParseInt(ids[column], 0);
            // A negative ID stands for a square without a block, as in a cleared cell, and is
            // passed over like a square beyond the board.
            if (const Cell cell = play.cellAt({row, column}); cell && id >= 0) cell->ConvertToFilledGridClearBlock(id);
        }
    }
    // Bombs go on after the blocks, so that a cell saved with both shows the bomb.
    for (const PlacedBomb& bomb : saved.placedBombInfo) {
        if (const Cell cell = play.cellAt({bomb.rowID, bomb.columnID})) cell->ConvertToBomb(bomb.bombCounter);
    }
    ScoreManager::Instance->AddScore(saved.score, ScoreManager::noPraise, {}, false);
    play.MoveCount = saved.movesCount;
}

} // namespace fb::grid_clear
