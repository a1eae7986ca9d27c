#pragma once

#include "engine/core/template.hpp"
#include "engine/input/handlers.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"

namespace fb::number_swipe {

class Board;

enum Swipe { Right = 1, Left, Up, Down };

/// Whether slides can sort these numbers, given row by row. The largest stands for the gap.
bool isSolvable(const std::vector<int>& numbers, int columns);

/// A numbered tile that knows its home and can slide, but takes no input.
class Tile1 : public Component {
public:
    /// The tile whose number is `hideNumeric` is the gap.
    void Setup(Board& owner, int hideNumeric, int number);
    void SetCorrectPosition() { correctPosition = object().localPosition(); }
    void OnMoveTo(Vec3 end);
    bool isAtHome() const;
    int numeric() const { return numeric_; }

    Ref<Image> TileImage;
    Ref<Text> textNumeric;
    Vec3 correctPosition{0};
    bool IsCorrected = false;

protected:
    Ref<Board> board;

private:
    Routine MoveTo(Vec3 end);

    int numeric_ = 0;
};

/// A tile that is moved by swiping it.
class Tile : public Tile1, public DragHandler {
    void onBeginDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

    Vec2 dragStartPosition{0};
};

/// The tiles and the gap: it shuffles them, allows or refuses each slide, and keeps the time.
class Board : public Component {
public:
    void SetLvlWiseData(int GridCount, int CellSize);
    void IsMoveTile(Tile& tile, int SwipeValue);
    void IsGameOver();

    bool takesSwipes() const { return takesSwipes_; }
    /// The numbers in the cells that the shuffle gave them.
    std::vector<int> shuffledNumbers() const;

    Ref<GridLayout> tilesParent;
    Template tilePrefab;

    /// In order of their numbers, so the gap is last.
    std::vector<Ref<Tile>> tileList;
    Int2 puzzleSize{3, 3};
    float neighborTileDistance = 102;
    Vec3 EmptyTilePosition{0};
    int Playtime = 0;
    int MoveCount = 0;

    Event<> shuffled;

private:
    void start() override { run(setUp()); }
    Routine setUp();
    void SpawnTiles();
    Routine OnSuffle();
    void makeSolvable();
    Routine CalculatePlaytime();

    bool takesSwipes_ = false;
    TaskHandle timer_;
};

} // namespace fb::number_swipe
