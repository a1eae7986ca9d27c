#pragma once

#include "games/board/number_merge/game_scene.hpp"

namespace fb::number_merge {

/// One lane's input. Its collider chooses the lane, and the interface's drag and release move and drop the block.
class CellDrag : public Component, public PressHandler, public DragHandler, public TouchHandler {
public:
    void SelectedLeneNumber(int lane) { LaneIndux = lane; }

    Ref<GameScene> gameScene;
    int LaneIndux = 0;

private:
    void onDrag(const PointerEvent&) override { gameScene->OnDrag(); }
    void onPointerUp(const PointerEvent&) override { gameScene->OnRelease(); }
    void onTouchDown() override;
    void onTouchEnter() override { onTouchOver(); }
    void onTouchOver() override;
    void onTouchUp() override;
};

} // namespace fb::number_merge
