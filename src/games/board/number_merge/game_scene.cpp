/*
 * Runs a turn from dealing a block to its landing, and keeps the score. A dealt block sinks slowly
 * under CoFalldownBlockAuto until it lands or the player releases it, when coFalldownBlock takes
 * over at full speed. Either way the landing goes to coTryMerge, whose chain ends in the next deal
 * or the end of the game. isDragging is true only while a block waits for its release, and the
 * input methods do nothing without it.
 */
#include "games/board/number_merge/game_scene.hpp"

#include "engine/core/core.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/space.hpp"
#include "kit/effects.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::number_merge {
namespace {

constexpr const char* topScoreKey = "TopScore";
constexpr const char* tutorialSeenKey = "FirstTimePlay";
constexpr const char* gameName = "NumberMerg";
constexpr std::array possibleNumbers{2, 4, 8, 16, 32};
constexpr float sinkSpeed = 20;
constexpr float startDelay = 0.3f;
constexpr float sinkDelay = 0.2f;
constexpr float scoreIncreaseDuration = 0.5f;

} // namespace

void GameScene::awake() {
    for (int x = 0; x < laneCount; ++x) {
        // GetAroundCells finds neighbours from these coordinates, so they must match the cell's
        // place in the array.
        for (int y = 0; y < rowCount; ++y) grid_[x][y] = {.Lane = x, .x = x, .y = y};
    }
}

Routine GameScene::begin() {
    if (settings::getInt(tutorialSeenKey) != 0 || !AppConstants->NumerMergToturialOnOrOff) {
        co_await seconds(startDelay);
        run(coStartGame());
    } else {
        // The game waits here until okBtnFromToturials stores the seen flag and runs begin again,
        // which then takes the other branch.
        ToturialSpowned = instantiate(Toturials, gameParent);
    }
    sendGameEvent(gameName, "Start");
    AdjustTrackingManager->Level = 0;
    AdjustTrackingManager->LevelStartEvent();
}

void GameScene::okBtnFromToturials() {
    if (ToturialSpowned) ToturialSpowned->destroy();
    settings::setInt(tutorialSeenKey, 1);
    run(begin());
}

Routine GameScene::coStartGame() {
    combo = 0;
    touchEnable = true;
    topScore = settings::getCount(topScoreKey);
    BestScore->setNumber(topScore);
    NextBlockTopUi->setActive(true);
    NextBlock->object().setActive(true);
    // The first number must be chosen before the deal, because coMakeNewBlock takes the previewed
    // number and only then picks the one after it.
    MakeNextNumber();
    co_await coMakeNewBlock();
}

void GameScene::MakeNextNumber() {
    nextBlockNumber = dice().pick(possibleNumbers);
    NextBlock->setNumber(nextBlockNumber);
    kit::bump(NextBlockTopUi, 0.08f);
}

Routine GameScene::coMakeNewBlock() {
    newBlock = instantiate(previewBlock, blockParent).require<Block>();
    newBlock->setNumber(nextBlockNumber);
    NumberDropGame::Instance->Number = nextBlockNumber;
    if (touchEnable) newBlock->object().setPosition(lanes[selectedLane]->position());
    newBlock->x = selectedLane;
    newBlock->y = topRow;
    MakeNextNumber();
    // The handle is kept so that a release can stop the slow sinking.
    sink_ = run(CoFalldownBlockAuto());
    co_await nextFrame();
    isDragging = true;
}

Cell* GameScene::GetCell(int x, int y) {
    return x >= 0 && x < laneCount && y >= 0 && y < rowCount ? &grid_[x][y] : nullptr;
}

bool GameScene::HasCollision(int x, int y) {
    const Cell* cell = GetCell(x, y);
    // Places off the board count as occupied, which is what stops a fall at row 0.
    return !cell || cell->block;
}

// The result is a shared buffer that the next call overwrites, so copy it before suspending. An
// empty cell has no matches.
const std::vector<Cell*>& GameScene::GetAroundCells(const Cell& cell) {
    aroundCells.clear();
    for (const Int2& step : {Int2{0, 1}, Int2{0, -1}, Int2{-1, 0}, Int2{1, 0}}) {
        Cell* other = GetCell(cell.x + step.x, cell.y + step.y);
        if (other && other->block && cell.block && other->block->Number() == cell.block->Number()) {
            aroundCells.push_back(other);
        }
    }
    return aroundCells;
}

// Searches down from the top row: with rows 0 and 1 filled it returns 2. The top row itself is not
// tested, so a full lane also gives topRow, and isFull tells the two cases apart.
int GameScene::landingRow(int lane) {
    int row = topRow;
    while (!HasCollision(lane, row - 1)) --row;
    return row;
}

bool GameScene::approachLanding(float speed) {
    RectTransform& rect = newBlock->rectTransform();
    const Vec2 anchor = gridRects[newBlock->x].Lane1[targetY]->rect().anchoredPosition();
    const Vec2 next = moveTowards(rect.anchoredPosition(), anchor, speed * clock::delta());
    // Only the height decides the landing; the block then snaps to the anchor, which also settles
    // its x.
    const bool landed = next.y == anchor.y;
    rect.setAnchoredPosition(landed ? anchor : next);
    if (landed) newBlock->PlayParticle(false);
    return landed;
}

Routine GameScene::CoFalldownBlockAuto() {
    co_await seconds(sinkDelay);
    if (isFull(newBlock->x)) gameFailed = true;
    do {
        co_await nextFrame();
        // The lane may change while the block sinks, so the landing row is worked out again each
        // frame.
        if (hasValidLane()) newBlock->x = selectedLane;
        targetY = landingRow(newBlock->x);
    } while (!approachLanding(sinkSpeed));
    // Cleared before the next suspension, so that a release can't start a second fall for a block
    // that has landed.
    isDragging = false;
    // This must be asked before the block enters the grid, or a block that rightly takes the top
    // row would make its own lane look full.
    if (isFull(newBlock->x)) gameFailed = true;

    co_await nextFrame();
    newBlock->y = targetY;
    Cell& cell = grid_[newBlock->x][targetY];
    if (cell.block) cell.block->object().destroy();
    cell.block = newBlock;
    run(coTryMerge(&cell));
}

void GameScene::OnDrag() {
    if (!isDragging || !previewBlock || !hasValidLane()) return;
    Object& block = newBlock->object();
    block.setPosition(Vec3{lanes[selectedLane]->position().x, block.position().y, 0});
}

void GameScene::OnDrag(const PointerEvent& pointer, Object& area) {
    if (!isDragging) return;
    const float x = ui::screenToLocal(area, pointer.position).x;
    const auto gap = [x](const Ref<Object>& lane) { return std::abs(lane->rect().anchoredPosition().x - x); };
    // Lanes are 186 apart, so x = 100 is 86 from lane 3 and 100 from lane 2, and lane 3 is chosen.
    // On a tie the lower lane wins.
    selectedLane = static_cast<int>(std::ranges::min_element(lanesRect, {}, gap) - lanesRect.begin());
    OnDrag();
}

void GameScene::OnRelease() {
    if (!isDragging || !hasValidLane()) return;
    // Aligns the block with its lane while isDragging is still set, since OnDrag returns at once
    // without it.
    OnDrag();
    isDragging = false;
    newBlock->x = selectedLane;
    run(coFalldownBlock());
}

void GameScene::OnRelease(int lane) {
    if (!isDragging || !GetCell(lane, 0)) return;
    selectedLane = lane;
    OnRelease();
}

void GameScene::highlightLane() {
    const NumberDropGame& looks = *NumberDropGame::Instance;
    LaneOutLine->setPosition(lanesRect[selectedLane]->position()).setActive(true);
    LaneOutLineImage->setColor(looks.GetBlockColor(looks.Number));
    LaneOutLineAnim->setTrigger("LineEf");
}

Routine GameScene::coFalldownBlock() {
    // Both routines move newBlock, so the sinking has to end first.
    CoFalldownBlockAutoStop();
    highlightLane();
    targetY = landingRow(newBlock->x);
    newBlock->y = targetY;
    // A full lane keeps its old top block in the grid, and only the flag records the failure.
    // Otherwise the cell is claimed before the fall begins.
    if (isFull(newBlock->x)) {
        gameFailed = true;
    } else {
        grid_[newBlock->x][targetY].block = newBlock;
    }
    while (!approachLanding(LevelSpeed)) co_await nextFrame();
    co_await nextFrame();
    run(coTryMerge(GetCell(newBlock->x, newBlock->y)));
}

void GameScene::RefreshScore(int Score) {
    NumberDropGame::Instance->curentScore = Score;
    targetScore += Score;
    counter_.stop();
    // A merge during the count starts a new count from the number now shown, so no points are
    // lost.
    counter_ = run(GraduallyIncreaseScore(scoreIncreaseDuration));
}

Routine GameScene::GraduallyIncreaseScore(float duration) {
    const int from = currentScore;
    const auto difference = static_cast<float>(targetScore - from);
    if (difference == 0) co_return;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += clock::unscaledDelta();
        // Going from 0 to 16, half the duration shows 8. The target is assigned after the loop, so
        // the result doesn't depend on frame times.
        currentScore = from + roundToInt(clamp01(elapsed / duration) * difference);
        txtScore->setNumber(currentScore);
        co_await physicsStep();
    }
    currentScore = targetScore;
    txtScore->setNumber(currentScore);
    UpdateTopScore();
}

void GameScene::UpdateTopScore() {
    // Changes the label only: topScore keeps the stored value, against which GameOverFun decides
    // whether to save.
    if (currentScore > topScore) BestScore->setNumber(currentScore);
}

void GameScene::GameOverFun() {
    if (currentScore > topScore) settings::setInt(topScoreKey, currentScore);
    settings::save();
    txtTopScore->setNumber(currentScore);
    SoundManager::Instance->PlayNumberMergFailedSound();
    GameOver->setActive(true);
    sendGameEvent(gameName, "GameOver");
    AdjustTrackingManager->LevelFinishedFailEvent(0, "out_of_moves");
}

} // namespace fb::number_merge
