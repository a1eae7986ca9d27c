#pragma once

#include "engine/assets/audio_clip.hpp"
#include "engine/input/handlers.hpp"
#include "games/board/grid_clear/board.hpp"
#include "games/board/grid_clear/shapes.hpp"

namespace fb::grid_clear {

/// Runs one game: dragging and placing (placing.cpp), clearing lines (clearing.cpp), and the bombs, the rescue and
/// the end (ending.cpp).
class GridClearGamePlay : public Component, public PressHandler, public DragHandler {
public:
    static inline Ref<GridClearGamePlay> Instance;

    /// Empty beyond the board.
    Cell cellAt(Square square) const;
    bool IsValidGridClearBlock(int row, int column) const;
    /// Highlights where the held shape would lie with its first block on this cell, if it fits there.
    bool CanPlaceShape(Cell anchor);
    bool CheckShapeCanPlace(Cell anchor, Ref<ShapeInfo> shape) const;
    bool CanExistingGridClearBlocksPlaced(const std::vector<Ref<ShapeInfo>>& shapes) const;
    void StopHighlighting();
    void SetHighLightImage();
    void HighlightCompletedLines();
    void ResetPreviewLineGridClearBlocks();
    void SetImageToPlacingGridClearBlocks();

    void CheckBoardStatus(const std::vector<Cell>& placed);
    /// These two give a line only if it is full.
    std::optional<Line> GetEntireRow(int row) const;
    std::optional<Line> GetEntireColumn(int column) const;
    Line GetEntireRowForRescue(int row) const;
    Line GetEntireColumnForRescue(int column) const;
    Routine BreakAllCompletedLines(std::vector<Line> rows, std::vector<Line> columns, int placedCount);
    Routine BreakThisLine(Line cells);
    static void ActivateLineEffect(Object& effect, Vec3 position);
    /// No drop awaits its check, and no line is being cleared.
    bool isSettled() const { return unfinishedSteps_ == 0; }

    void OnUnableToPlaceShape() { offerRescue(GameOverReason::OUT_OF_MOVES); }
    void OnBombCounterOver() { offerRescue(GameOverReason::BOMB_COUNTER_ZERO); }
    void OnRescueDiscarded() { OnGameOver(); }
    void OnRescueDone(bool isFree);
    void ExecuteRescue();
    bool isFreeRescueAvailable() const;
    void OnGameOver();

    /// Counts every bomb down, and adds one if it is due.
    void UpdateGridClearBlockCount();
    void PlaceAtRandomPlace();
    bool CheckRowForBombPlace(int row) const;
    void PlaceBombAtRow(int row);

    void CheckForHelp() { ShowBasicHelp(); }
    void OnHelpPopupClosed() { ShowBasicHelp(); }
    void ShowBasicHelp();

    /// In reading order, and by row and column.
    std::vector<Cell> GridClearBlockGrid;
    std::vector<Line> GridClearBlockGridArray;
    Ref<ShapeInfo> currentShape;
    Cell hittingGridClearBlock;
    std::vector<Cell> highlightingGridClearBlocks;

    AudioClip GridClearBlockPlaceSound;
    AudioClip GridClearBlockSelectSound;
    AudioClip lineClear1;
    AudioClip lineClear2;
    AudioClip lineClear3;
    AudioClip lineClear4;
    AudioClip GridClearBlockNotPlacedSound;

    /// A negative limit is none.
    int MaxAllowedRescuePerGame = 0;
    int MaxAllowedVideoWatchRescue = 0;
    int TotalFreeRescueDone = 0;
    int TotalRescueDone = 0;
    int MoveCount = 0;
    Sprite BombSprite;
    bool isHelpOnScreen = false;

    /// A restored game can need its rescue before any shape has been placed.
    Sprite lastPlacedGridClearBlockImage = blockSprite(0);
    Vec3 lastPlacedBlockTransFrom{0};
    int lastPlacedShapeID = 0;
    std::vector<Cell> previewLineGridClearBlocks;

    std::vector<Ref<Object>> HorizonatalEffect;
    std::vector<Ref<Object>> VerticleEffect;
    std::vector<Color> ParticleColor;
    int ColorIndux = 0;
    Ref<Object> Combo;
    Ref<Text> comboText;

private:
    void awake() override;
    void start() override;
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

    void follow(Vec2 screenPoint);
    void placeShape();
    void returnShape();
    void previewIfCompleted(const Line& line);
    /// The distinct rows or columns of some cells, in the order first met.
    static std::vector<int> linesThrough(const std::vector<Cell>& cells, int GridClearBlock::* axis);

    Routine checkSoon(std::vector<Cell> placed);
    void reward(int lines, int placedCount);
    void breakLines(const std::vector<Line>& lines, int GridClearBlock::* axis,
                    const std::vector<Ref<Object>>& effects);

    void offerRescue(GameOverReason reason);
    void clearMiddle();

    int holdingFinger_ = 0;
    int unfinishedSteps_ = 0;
};

} // namespace fb::grid_clear
