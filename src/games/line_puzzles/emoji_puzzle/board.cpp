/*
 * Turns a press into a drag: the marker follows the finger, the selected cell's line follows the
 * marker, and the drag ends either in link() or in a release without one. Once a board is
 * complete, showTheResults() locks the input and passes the verdict on to LevelWinOrLoose. The
 * rest guides the tutorial hand and lets the rows of cells appear, shrink or change places, which
 * relies on the child order of the two containers matching the order on screen.
 */
#include "games/line_puzzles/emoji_puzzle/board.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "games/line_puzzles/emoji_puzzle/flow.hpp"
#include "kit/effects.hpp"
#include "tuning/app_constants.hpp"

namespace fb::emoji_puzzle {
namespace {

constexpr float handTravelTime = 2;

/// The cells that stand in one row of the two containers.
std::vector<Object*> rowOf(const Board& board, int index) {
    std::vector<Object*> cells;
    for (const Ref<Object>& column : {board.leftGridsParent, board.rightGridsParent}) {
        if (index < column->childCount()) cells.push_back(&column->child(index));
    }
    return cells;
}

} // namespace

void Board::update() {
    // Stands before the verdict check, so the tutorial line keeps up with its hand even on a board
    // that has been judged.
    if (isHandTuto && !tutoHand_line->points.empty()) tutoHand_line->points.back() = tutoHand_line->object().position();
    if (IsWinOrLoseDone) return;
    if (input::pressed()) {
        dragObject = tempObject;
        isCollided = false;
        pressBegan();
    }
    if (input::held() && dragObject) dragObject->setPosition(input::worldPosition());
    // After a link isCollided stays true until the next press, so lifting the finger then does not
    // count as a missed drag.
    if (input::released() && !isCollided) releasedWithoutLink();
    if (const Ref<Cell> cell = selected(); cell && lineFollowsFinger(*cell)) cell->endLineAt(tempObject->position());
}

void Board::link(Cell& from, Cell& to) {
    // The count goes up before the test: the first link shows pair 1, the second shows pair 2, and
    // the third makes it 3, which shows nothing.
    ++handTutoIndex;
    if (isHandTuto && handTutoIndex < tutorialPairs) showTutorial(handTutoIndex);
    // Without a dragObject the marker stays where it is and cells ignore it, though the finger may
    // still be down.
    dragObject = {};
    from.toObject = to;
    to.toObject = from;
    to.show(to.correctOption);
    from.endLineAt(to.anchor());
    kit::burst(to, {.kind = kit::Burst::Sparkles, .radius = 220, .count = 10});
    // With no selected cell left, update() no longer pulls the line away from the anchor it has
    // just been given.
    object_1 = {};
    object_2 = {};
    isCollided = true;
}

void Board::disableAllLines(Cell& cell) {
    cell.hideLine();
    // A link is recorded on both cells, so both lines can be hidden without asking which one was
    // drawn. The sprite of the cell passed in is left as it is.
    const Ref<Cell> partner = std::exchange(cell.toObject, {});
    if (!partner) return;
    partner->show(partner->defaultOption);
    partner->hideLine();
    partner->toObject = {};
}

void Board::showTheResults() {
    if (!isGameCompleted()) return;
    IsWinOrLoseDone = true;
    if (isLevelPassOrFaield()) return pass();
    playIfSoundIsOn(*puzzleGameController::instance->levelFailedSound);
    showFailedCombinations();
    reportVerdict(false);
}

void Board::pass() {
    cheer();
    reportVerdict(true);
}

void Board::cheer() const {
    const puzzleGameController& controller = *puzzleGameController::instance;
    playIfSoundIsOn(*controller.levelCompleteSound);
    playIfSoundIsOn(*dice().pick(controller.voiceSounds));
    levelCompleteParticles->setActive(true);
}

void Board::reportVerdict(bool passed) const {
    LevelWinOrLoose::Instance->LevelWinCallerFromMiniGames("PuzzleEmojiGame", passed);
}

void Board::playIfSoundIsOn(AudioSource& source) {
    if (!AppConstants->isSound) source.play();
}

void Board::showTutorial(int pair) {
    for (const auto* column : {&leftGridItems, &rightGridItems}) {
        // Of the first three pairs only the one being shown can be entered by the marker; cells
        // further down the lists keep their state.
        for (int i = 0; i < std::min<int>(tutorialPairs, column->size()); ++i) (*column)[i]->setTriggerOn(i == pair);
    }
    if (pair >= std::ssize(leftHandPositions)) return;
    Object& from = *leftHandPositions[pair];
    // The earlier trip loops forever, so it has to be killed before the hand is put at a new
    // start.
    tween::kill(tutoHand);
    tutoHand_line->setEnds(from.position(), from.position());
    tutoHand->rect().setAnchoredPosition(from.rect().anchoredPosition());
    tween::anchoredMove(tutoHand, rightHandPositions[pair]->rect().anchoredPosition(), handTravelTime)
        .loops(tween::forever);
    showHandTutoAgain();
}

Routine Board::showTheCells() {
    for (const auto* column : {&leftGridItems, &rightGridItems}) {
        for (const Ref<Cell>& cell : *column) cell->object().setScale(0);
    }
    for (int row = 0; row < leftGridsParent->childCount(); ++row) {
        for (Object* cell : rowOf(*this, row)) tween::scale(cell, matchingCellScale, 0.2f).ease(Ease::OutBack);
        // Rows start 0.1 seconds apart but take 0.2 to grow, so neighbouring rows overlap.
        co_await seconds(0.1f);
    }
}

Routine Board::shrinkTheCells() {
    for (int row = leftGridsParent->childCount() - 1; row >= 0; --row) {
        for (Object* cell : rowOf(*this, row)) {
            cell->require<Cell>().hideLine();
            tween::scale(cell, 0, 0.3f);
        }
        co_await seconds(0.2f);
    }
}

void Board::randomizeThePositions() {
    for (std::size_t i = 0; i < leftGridItems.size(); ++i) {
        leftGridItems[i]->object().setSiblingIndex(dice().range(0, leftGridsParent->childCount()));
        if (i >= rightGridItems.size()) continue;
        rightGridItems[i]->object().setSiblingIndex(dice().range(0, rightGridsParent->childCount()));
    }
    // The children of a container are its cells in screen order, so the places are dealt out again from the top.
    for (const Ref<Object>& column : {leftGridsParent, rightGridsParent}) {
        // The places are collected before a cell moves and sorted from the highest y down, so
        // child 0 gets the top place and rowOf() stays in step with the screen.
        std::vector<Vec3> places;
        for (const Object* cell : column->children()) places.push_back(cell->localPosition());
        std::ranges::sort(places, std::greater(), [](Vec3 place) { return place.y; });
        for (int row = 0; row < column->childCount(); ++row) column->child(row).setLocalPosition(places[row]);
    }
}

void Board::setTriggers(bool left, bool right) const {
    for (const Ref<Cell>& cell : leftGridItems) cell->setTriggerOn(left);
    for (const Ref<Cell>& cell : rightGridItems) cell->setTriggerOn(right);
}

Routine Board::restartTheLevelAgain() {
    co_await seconds(pauseBeforeShrinking);
    co_await shrinkTheCells();
    switchTheLevel();
}

void Board::switchTheLevel() {
    // The controller goes by the stored level, so unless that was raised the same board comes up
    // again.
    puzzleGameController::instance->instantiateTheLevel();
    object().destroy();
}

} // namespace fb::emoji_puzzle
