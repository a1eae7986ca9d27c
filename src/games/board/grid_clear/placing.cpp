/*
 * Carries a shape to the board under one finger, previews where it would land, and then either
 * fills those cells or sends it back. Pressing sets currentShape, and the other pointer handlers
 * and the placing helpers work on it until release clears it. Each drag rebuilds the list of
 * highlighted cells through CanPlaceShape, and release only asks whether that list is empty, so
 * the highlight is also the decision. The same fitting test serves the dragged shape and the
 * question whether one of several shapes still has a place.
 */
#include "engine/physics2d/queries.hpp"
#include "engine/render/camera.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "games/board/grid_clear/game_play.hpp"
#include "games/board/grid_clear/help.hpp"
#include "kit/effects.hpp"
#include "shell/audio/sound_manager.hpp"

namespace fb::grid_clear {
namespace {

/// The shape rides above the finger, and further above it the higher it goes.
constexpr float lift = 1.5f;
constexpr float liftGain = 1.5f;
constexpr float returnTime = 0.01f;
constexpr float helpDelay = 0.5f;

bool holds(const std::vector<Cell>& cells, Cell cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

} // namespace

void GridClearGamePlay::awake() {
    if (!Instance) Instance = this;
}

void GridClearGamePlay::start() {
    GameBoardGenerator::Instance->GenerateBoard();
    after(helpDelay, &GridClearGamePlay::CheckForHelp);
}

void GridClearGamePlay::ShowBasicHelp() {
    if (settings::getInt(basicHelpShownKey) == 0) object().getOrAdd<InGameHelp>().ShowBasicHelp();
}

// While one shape is held, a second finger cannot take another. A shape that is being destroyed,
// or that has no children, cannot be picked up either.
void GridClearGamePlay::onPointerDown(const PointerEvent& event) {
    auto* shape = event.pressed ? event.pressed->get<ShapeInfo>() : nullptr;
    if (currentShape || !shape || shape->isDoomed() || shape->object().childCount() == 0) return;
    currentShape = shape;
    holdingFinger_ = event.finger;
    // A return tween may still be running from the last drop; left alive, it would go on changing
    // the shape's position and scale under the finger.
    tween::kill(shape);
    shape->object().setScale(GameBoardGenerator::Instance->GridClearBlockSize);
    follow(event.position);
    SoundManager::Instance->PlayGridClear(GridClearBlockSelectSound);
    if (isHelpOnScreen) object().require<InGameHelp>().StopHelp();
}

void GridClearGamePlay::onDrag(const PointerEvent& event) {
    if (!currentShape || event.finger != holdingFinger_) return;
    follow(event.position);
    // The shape's first block, not the finger, picks the anchor cell, because squaresAt lays the
    // shape out from that block.
    const Collider2D* hit = physics2d::overlapPoint(currentShape->firstGridClearBlock.GridClearBlock->position());
    hittingGridClearBlock = hit ? hit->object().get<GridClearBlock>() : nullptr;
    if (hittingGridClearBlock) {
        CanPlaceShape(hittingGridClearBlock);
    } else {
        StopHighlighting();
    }
}

void GridClearGamePlay::onPointerUp(const PointerEvent& event) {
    if (!currentShape || event.finger != holdingFinger_) return;
    // An empty list means that the last drag found no fit. currentShape is cleared only after this
    // choice, because both helpers read it.
    if (highlightingGridClearBlocks.empty()) {
        returnShape();
    } else {
        placeShape();
    }
    currentShape = nullptr;
}

void GridClearGamePlay::follow(Vec2 screenPoint) {
    const Vec2 finger = Camera::main().screenToWorld(screenPoint);
    // With finger.y at -3 the shape is at (-3 + 1.5) * 1.5 = -2.25, which is 0.75 above the
    // finger; with finger.y at 1 it is at 3.75, which is 2.75 above.
    currentShape->object().setPosition(Vec3{finger.x, (finger.y + lift) * liftGain, 0});
}

void GridClearGamePlay::returnShape() {
    tween::localMove(currentShape, Vec3{0}, returnTime);
    tween::scale(currentShape, restingScale, returnTime);
    SoundManager::Instance->PlayGridClear(GridClearBlockNotPlacedSound);
}

void GridClearGamePlay::placeShape() {
    SetImageToPlacingGridClearBlocks();
    SoundManager::Instance->PlayGridClear(GridClearBlockPlaceSound);
    // These are needed after the shape is gone, so they are copied before it is destroyed.
    lastPlacedGridClearBlockImage = currentShape->GridClearBlockImage;
    lastPlacedBlockTransFrom = currentShape->object().position();
    lastPlacedShapeID = currentShape->ShapeID;
    currentShape->object().destroy();
    ++MoveCount;
    // The check takes the cells with it, since the next shape may be highlighting others by then.
    run(checkSoon(std::exchange(highlightingGridClearBlocks, {})));
}

void GridClearGamePlay::SetImageToPlacingGridClearBlocks() {
    for (const Cell& cell : highlightingGridClearBlocks) {
        cell->SetGridClearBlockImage(currentShape->GridClearBlockImage, currentShape->ShapeID);
        kit::bump(cell);
    }
}

bool GridClearGamePlay::IsValidGridClearBlock(int row, int column) const {
    // The row is tested before it indexes the array, and the column against the length of that
    // row.
    return row >= 0 && row < std::ssize(GridClearBlockGridArray) && column >= 0 &&
           column < std::ssize(GridClearBlockGridArray[row]);
}

Cell GridClearGamePlay::cellAt(Square square) const {
    return IsValidGridClearBlock(square.row, square.column) ? GridClearBlockGridArray[square.row][square.column]
                                                            : nullptr;
}

bool GridClearGamePlay::CheckShapeCanPlace(Cell anchor, Ref<ShapeInfo> shape) const {
    // No shape counts as one that fits, so a single null entry makes
    // CanExistingGridClearBlocksPlaced true as soon as it meets a free cell.
    if (!shape) return true;
    return std::ranges::all_of(shape->simulated().squaresAt({anchor->rowID, anchor->columnID}), [this](Square square) {
        const Cell cell = cellAt(square);
        return cell && !cell->isFilled;
    });
}

bool GridClearGamePlay::CanExistingGridClearBlocksPlaced(const std::vector<Ref<ShapeInfo>>& shapes) const {
    for (const Cell& cell : GridClearBlockGrid) {
        for (const Ref<ShapeInfo>& shape : shapes) {
            if (!cell->isFilled && CheckShapeCanPlace(cell, shape)) return true;
        }
    }
    return false;
}

// Drops the old highlight even if the shape does not fit, so a false result leaves nothing
// highlighted. The anchor is taken by value because StopHighlighting nulls hittingGridClearBlock,
// which onDrag passes in.
bool GridClearGamePlay::CanPlaceShape(Cell anchor) {
    StopHighlighting();
    if (!CheckShapeCanPlace(anchor, currentShape)) return false;
    for (const Square square : currentShape->simulated().squaresAt({anchor->rowID, anchor->columnID})) {
        highlightingGridClearBlocks.push_back(cellAt(square));
    }
    SetHighLightImage();
    HighlightCompletedLines();
    return true;
}

void GridClearGamePlay::StopHighlighting() {
    for (const Cell& cell : highlightingGridClearBlocks) cell->StopHighlighting();
    hittingGridClearBlock = nullptr;
    highlightingGridClearBlocks.clear();
    ResetPreviewLineGridClearBlocks();
}

void GridClearGamePlay::SetHighLightImage() {
    for (const Cell& cell : highlightingGridClearBlocks) cell->SetHighlightImage(currentShape->GridClearBlockImage);
}

void GridClearGamePlay::HighlightCompletedLines() {
    ResetPreviewLineGridClearBlocks();
    // Only lines through the newly covered cells can become full: a shape over columns 3 to 5 of
    // row 2 has row 2 and columns 3, 4 and 5 tested.
    for (const int row : linesThrough(highlightingGridClearBlocks, &GridClearBlock::rowID)) {
        previewIfCompleted(GetEntireRowForRescue(row));
    }
    for (const int column : linesThrough(highlightingGridClearBlocks, &GridClearBlock::columnID)) {
        previewIfCompleted(GetEntireColumnForRescue(column));
    }
}

void GridClearGamePlay::previewIfCompleted(const Line& line) {
    const auto isCovered = [this](Cell cell) { return cell->isFilled || holds(highlightingGridClearBlocks, cell); };
    if (!std::ranges::all_of(line, isCovered)) return;
    for (const Cell& cell : line) {
        // Where two lines cross, a second preview would make the cell forget its own colour.
        if (holds(previewLineGridClearBlocks, cell)) continue;
        cell->SetGridClearBlockImage2(currentShape->GridClearBlockImage);
        previewLineGridClearBlocks.push_back(cell);
    }
}

void GridClearGamePlay::ResetPreviewLineGridClearBlocks() {
    for (const Cell& cell : previewLineGridClearBlocks) cell->ResetToFilledImage();
    previewLineGridClearBlocks.clear();
}

// Passing rowID or columnID as the axis lets one search serve both directions. Each index is kept
// once, in the order in which it is first met.
std::vector<int> GridClearGamePlay::linesThrough(const std::vector<Cell>& cells, int GridClearBlock::* axis) {
    std::vector<int> lines;
    for (const Cell& cell : cells) {
        if (std::ranges::find(lines, (*cell).*axis) == lines.end()) lines.push_back((*cell).*axis);
    }
    return lines;
}

} // namespace fb::grid_clear
