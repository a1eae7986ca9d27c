/*
 * Turns touches on a lane into the board's selected lane, but only while a block waits; sliding
 * across lanes counts after a first press.
 */
#include "games/board/number_merge/lane_input.hpp"

namespace fb::number_merge {

void CellDrag::onTouchDown() {
    if (!gameScene->isDragging) return;
    gameScene->IsDownFirsTime = true;
    gameScene->selectedLane = LaneIndux;
}

void CellDrag::onTouchOver() {
    if (gameScene->isDragging && gameScene->IsDownFirsTime) gameScene->selectedLane = LaneIndux;
}

void CellDrag::onTouchUp() {
    if (gameScene->isDragging) gameScene->selectedLane = LaneIndux;
}

} // namespace fb::number_merge
