/*
 * Runs a sliding puzzle, from dealing the tiles in order to noticing that they are back in order.
 * Setting up records each tile's home before the shuffle reorders the grid's children, and swipes
 * are let in only once the shuffled layout has settled. A long enough drag then passes from the
 * tile to the board, which checks it against the gap and sends the tile sliding. The end of each
 * slide makes the board count the tiles at home. The grid's size must be set before the board
 * starts, since the tiles are spawned from it.
 */
#include "games/board/number_swipe/board.hpp"

#include "engine/core/core.hpp"
#include "engine/render/camera.hpp"
#include "games/board/number_swipe/ui_controller.hpp"
#include "kit/effects.hpp"
#include "shell/shell.hpp"

namespace fb::number_swipe {
namespace {

constexpr float shortestSwipe = 100;
constexpr float slideTime = 0.1f;
constexpr float shuffleDelay = 0.35f;
constexpr float shuffleTime = 1.5f;

bool liesTowards(Vec3 offset, int swipe) {
    return (swipe == Right && offset.x > 0) || (swipe == Left && offset.x < 0) || (swipe == Up && offset.y > 0) ||
           (swipe == Down && offset.y < 0);
}

} // namespace

// Each slide swaps two cells and takes the gap one step, so the two counts are always both even or both odd.
bool isSolvable(const std::vector<int>& numbers, int columns) {
    const int count = static_cast<int>(numbers.size());
    int inversions = 0;
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < i; ++j) inversions += numbers[j] > numbers[i];
    }
    // The gap's steps from the last cell are its rows plus its columns away. With 3 columns and
    // the gap in the middle, fromEnd is 4, which gives 4 / 3 + 4 % 3 = 2 steps.
    const int fromEnd = static_cast<int>(numbers.end() - std::ranges::max_element(numbers)) - 1;
    const int gapSteps = fromEnd / columns + fromEnd % columns;
    return (inversions + gapSteps) % 2 == 0;
}

void Tile1::Setup(Board& owner, int hideNumeric, int number) {
    board = owner;
    numeric_ = number;
    textNumeric->setNumber(number);
    // A colour for each home row shows where a tile belongs.
    TileImage->setSprite("number_swipe/tile_" + std::to_string((number - 1) / owner.puzzleSize.x));
    if (number != hideNumeric) return;
    TileImage->setEnabled(false);
    textNumeric->setEnabled(false);
    // The gap's object stays where the shuffle left it, and must not take swipes from a tile that slides there.
    setEnabled(false);
}

// Compares squared lengths, so a tile counts as home within 0.00001 units.
bool Tile1::isAtHome() const {
    const Vec3 offset = object().localPosition() - correctPosition;
    return dot(offset, offset) < 1e-10f;
}

void Tile1::OnMoveTo(Vec3 end) {
    SoundManager::Instance->PlayTileMoveSound();
    run(MoveTo(end));
}

Routine Tile1::MoveTo(Vec3 end) {
    const Vec3 from = object().localPosition();
    for (float elapsed = clock::delta(); elapsed < slideTime; elapsed += clock::delta()) {
        object().setLocalPosition(lerp(from, end, elapsed / slideTime));
        co_await nextFrame();
    }
    // The loop stops short of the end, and the board compares distances exactly, so the tile is
    // put precisely on its cell.
    object().setLocalPosition(end);
    IsCorrected = isAtHome();
    if (IsCorrected) kit::bump(textNumeric, 0.3f);
    board->IsGameOver();
}

void Tile::onBeginDrag(const PointerEvent& event) {
    if (!GameManager::Instance->StopPlay) dragStartPosition = event.position;
}

void Tile::onEndDrag(const PointerEvent& event) {
    const Vec2 dragEndPosition = event.position;
    if (GameManager::Instance->StopPlay || distance(dragStartPosition, dragEndPosition) <= shortestSwipe) return;
    const Vec2 way = normalized(dragEndPosition - dragStartPosition);
    // Sideways wins up to 60 degrees from the horizontal: a drag of (80, 120) has a way.x of about
    // 0.55 and counts as Right.
    if (std::abs(way.x) > 0.5f) {
        board->IsMoveTile(*this, way.x > 0 ? Right : Left);
    } else {
        board->IsMoveTile(*this, way.y > 0 ? Up : Down);
    }
}

void Board::SetLvlWiseData(int GridCount, int CellSize) {
    puzzleSize = Int2{GridCount};
    neighborTileDistance = static_cast<float>(CellSize);
    tilesParent->setCellSize(Vec2{neighborTileDistance});
    tilesParent->setColumns(GridCount);
}

Routine Board::setUp() {
    tileList.clear();
    SpawnTiles();
    tilesParent->layOut();
    co_await endOfFrame();
    // Homes must be read while the tiles still lie in number order, before the shuffle starts.
    for (const Ref<Tile>& tile : tileList) tile->SetCorrectPosition();
    run(OnSuffle());
    timer_ = run(CalculatePlaytime());
}

void Board::SpawnTiles() {
    const int count = puzzleSize.x * puzzleSize.y;
    for (int number = 1; number <= count; ++number) {
        auto& tile = instantiate(tilePrefab, tilesParent).require<Tile>();
        tile.Setup(*this, count, number);
        tileList.emplace_back(tile);
    }
}

Routine Board::OnSuffle() {
    co_await seconds(shuffleDelay);
    for (float elapsed = 0; elapsed < shuffleTime; elapsed += clock::delta()) {
        // Only the order of the children changes. The list stays sorted by number, which is how
        // the gap is found as its last entry.
        dice().pick(tileList)->object().moveToFront();
        co_await nextFrame();
    }
    makeSolvable();
    tilesParent->layOut();
    EmptyTilePosition = tileList.back()->object().localPosition();
    // The gap never counts as home, in line with the count in IsGameOver.
    for (const Ref<Tile>& tile : tileList) tile->IsCorrected = tile != tileList.back() && tile->isAtHome();
    takesSwipes_ = true;
    shuffled();
}

std::vector<int> Board::shuffledNumbers() const {
    std::vector<int> numbers;
    for (const Object* child : tilesParent->object().children()) numbers.push_back(child->require<Tile>().numeric());
    return numbers;
}

// Swapping two numbered tiles changes the inversions by an odd number and leaves the gap alone, so
// an unsolvable deal becomes solvable. The first place is saved beforehand because the first move
// alters it.
void Board::makeSolvable() {
    if (isSolvable(shuffledNumbers(), puzzleSize.x)) return;
    Object& first = tileList[0]->object();
    Object& second = tileList[1]->object();
    const int firstPlace = first.siblingIndex();
    first.setSiblingIndex(second.siblingIndex());
    second.setSiblingIndex(firstPlace);
}

Routine Board::CalculatePlaytime() {
    while (true) {
        co_await seconds(1);
        ++Playtime;
    }
}

void Board::IsMoveTile(Tile& tile, int SwipeValue) {
    const Vec3 from = tile.object().localPosition();
    const Vec3 toGap = EmptyTilePosition - from;
    // A diagonal neighbour fails on length: with cells of 300 it is about 424 away.
    if (!takesSwipes_ || !liesTowards(toGap, SwipeValue) || length(toGap) != neighborTileDistance) return;
    ++MoveCount;
    // The tile gets the old gap as its target, and its own cell becomes the gap before the slide
    // begins.
    tile.OnMoveTo(std::exchange(EmptyTilePosition, from));
}

void Board::IsGameOver() {
    const auto atHome = std::ranges::count_if(tileList, [](const Ref<Tile>& tile) { return tile->IsCorrected; });
    // On a 3 by 3 board, 8 tiles at home end the game. Closing the swipes first keeps a later call
    // from ending it again.
    if (!takesSwipes_ || atHome + 1 != std::ssize(tileList)) return;
    takesSwipes_ = false;
    timer_.stop();
    Camera::main().object().require<UIController>().OnResultPanel();
}

} // namespace fb::number_swipe
