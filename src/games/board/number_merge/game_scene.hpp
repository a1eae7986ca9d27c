#pragma once

#include "engine/input/handlers.hpp"
#include "games/board/number_merge/block.hpp"

#include <array>

namespace fb::number_merge {

inline constexpr int laneCount = 5;
inline constexpr int rowCount = 6;
inline constexpr int topRow = rowCount - 1;

/// Row 0 is the bottom.
struct Cell {
    int Lane = 0;
    int x = 0;
    int y = 0;
    Ref<Block> block;
};

/// A cell's fields as a component, for marking a place in a scene.
struct CellGrid : Component, Cell {
    Vec2 position{0};
};

/// The anchors of one lane's rows, in the coordinates of the blocks.
struct GridRect {
    std::array<Ref<Object>, rowCount> Lane1;
};

/// The board: it deals blocks, lets them fall, and runs the chain of merges that a landing sets off.
class GameScene : public Component {
public:
    void okBtnFromToturials();
    void MakeNextNumber();

    /// Null off the board.
    Cell* GetCell(int x, int y);
    bool HasCollision(int x, int y);
    /// The neighbours that show the cell's number: above, below, left, right.
    const std::vector<Cell*>& GetAroundCells(const Cell& cell);

    void StartDrag() { isDragging = static_cast<bool>(newBlock); }
    /// Moves the waiting block over the selected lane.
    void OnDrag();
    /// The same, after selecting the lane that is nearest to the pointer as `area` sees it.
    void OnDrag(const PointerEvent& pointer, Object& area);
    void OnRelease();
    void OnRelease(int lane);

    /// Where a new block appears in each lane.
    std::array<Ref<Object>, laneCount> lanes;
    std::array<Ref<Object>, laneCount> lanesRect;
    std::array<GridRect, laneCount> gridRects;
    Ref<Object> blockParent;
    Template previewBlock;
    Ref<Block> NextBlock;
    Ref<Object> NextBlockTopUi;
    float LevelSpeed = 3000;
    /// The dead line, and the panel that follows it.
    Ref<Object> gameOver;
    Ref<Animator> animDeadLine;
    Ref<Object> GameOver;
    Ref<Text> txtTopScore;
    Ref<Text> txtScore;
    Ref<Text> BestScore;
    Ref<Object> LaneOutLine;
    Ref<Image> LaneOutLineImage;
    Ref<Animator> LaneOutLineAnim;
    Template Toturials;
    Ref<Object> gameParent;

    int selectedLane = 0;
    Ref<Block> newBlock;
    int nextBlockNumber = 0;
    /// A new block waits for the player's release.
    bool isDragging = false;
    bool IsDownFirsTime = false;
    bool gameFailed = false;
    int combo = 0;
    /// The shown score counts up to the target.
    int currentScore = 0;
    int targetScore = 0;

private:
    void awake() override;
    void start() override { run(begin()); }

    Routine begin();
    Routine coStartGame();
    Routine coMakeNewBlock();
    Routine CoFalldownBlockAuto();
    void CoFalldownBlockAutoStop() { sink_.stop(); }
    Routine coFalldownBlock();
    Routine coTryMerge(Cell* cell);
    Routine DropBlocksAbove(int column, int startRow);
    Routine DropBlocksAbove2();
    Routine MoveBlock(Ref<Block> block, Cell* target, bool Merg);
    void CheckIfAnyMatchFound();
    void RefreshScore(int Score);
    Routine GraduallyIncreaseScore(float duration);
    void UpdateTopScore();
    void GameOverFun();

    bool hasValidLane() const { return selectedLane >= 0 && selectedLane < laneCount; }
    int landingRow(int lane);
    bool isFull(int lane) { return landingRow(lane) == topRow && grid_[lane][topRow].block; }
    /// Takes the new block one frame's way towards `targetY` of its lane, and tells whether it has landed.
    bool approachLanding(float speed);
    void highlightLane();

    std::array<std::array<Cell, rowCount>, laneCount> grid_;
    std::vector<Cell*> aroundCells;
    Cell* targetCell = nullptr;
    int targetY = 0;
    int topScore = 0;
    bool touchEnable = true;
    Ref<Object> ToturialSpowned;
    TaskHandle sink_;
    TaskHandle counter_;
};

} // namespace fb::number_merge
