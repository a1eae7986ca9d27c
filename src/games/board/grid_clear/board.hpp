#pragma once

#include "engine/core/template.hpp"
#include "engine/ui/image.hpp"
#include "games/board/grid_clear/saved_game.hpp"

namespace fb {
class Text;
}

namespace fb::grid_clear {

/// In units of the canvas, each of which is two pixels.
inline constexpr int cellSide = 56;
inline constexpr int cellGap = 5;

inline constexpr int colorCount = 7;
Sprite blockSprite(int colorIndex);
int colorIndexOf(const Sprite& block);

/// One cell of the board, and the block that may lie on it.
class GridClearBlock : public Component {
public:
    void SetHighlightImage(const Sprite& sprite);
    void StopHighlighting();
    void SetGridClearBlockImage(const Sprite& sprite, int id);
    /// Changes only the look, until `ResetToFilledImage`.
    void SetGridClearBlockImage2(const Sprite& sprite);
    void ResetToFilledImage();
    /// The cell is free at once, while its block shrinks away.
    void ClearGridClearBlock();
    void ConvertToFilledGridClearBlock(int id);

    void ConvertToBomb(int counter);
    void SetCounter(int counter);
    void DecreaseCounter();
    void RemoveCounter();

    int rowID = 0;
    int columnID = 0;
    bool isFilled = false;
    Ref<Image> GridClearBlockImage;
    int GridClearBlockID = -1;
    int bombCounter = 0;
    Ref<Text> txtCounter;
    bool isBomb = false;
    Sprite filledSprite;

private:
    void onEnable() override;
    void show(const Sprite& sprite, float alpha);
};

using Cell = Ref<GridClearBlock>;
/// The cells of a row or of a column, in order.
using Line = std::vector<Cell>;

/// Lays out the cells, and puts a saved game back on them.
class GameBoardGenerator : public Component {
public:
    static inline Ref<GameBoardGenerator> Instance;

    void GenerateBoard();
    Object& GenerateNewGridClearBlock(int row, int column);
    bool IsValidGridClearBlock(int row, int column) const;
    void SetupPreviousSessionBoard();

    int TotalRows = 8;
    int TotalColumns = 8;
    int GridClearBlockSpace = cellGap;
    Ref<Object> BoardContent;
    Template emptyGridClearBlockTemplate;
    int startPosx = 0;
    int startPosy = 0;
    int GridClearBlockWidth = cellSide;
    int GridClearBlockHeight = cellSide;
    int cellIndex = 0;
    float GridClearBlockSize = 1;
    std::optional<PreviousSessionData> previousSessionData;

private:
    void awake() override;
    void start() override;
    void restore(const PreviousSessionData& saved);
};

} // namespace fb::grid_clear
