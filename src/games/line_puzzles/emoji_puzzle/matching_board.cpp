/*
 * Plays the board where cells on the left are linked with cells on the other side. The first cell
 * the marker enters becomes the selection and starts a line; a cell on the opposite side is then
 * linked with it and showTheResults runs. The verdict reads the links back through toObject of the
 * left cells alone, while a release without a link clears both selections and sends the marker
 * home.
 */
#include "engine/core/random.hpp"
#include "games/line_puzzles/emoji_puzzle/board.hpp"
#include "games/line_puzzles/emoji_puzzle/flow.hpp"
#include "games/line_puzzles/emoji_puzzle/sound_manager.hpp"
#include "shell/util/feedback.hpp"

namespace fb::emoji_puzzle {
namespace {

constexpr float pulseScale = 0.58f;
constexpr int linkBuzz = 80;

void playLinkFeedback() {
    shell::vibrateIfAllowed(linkBuzz);
    if (const auto sounds = EmojiPuzzleSoundManager::Instance) sounds->playWithClip(dice().pick(sounds->emojisSound));
}

// An unlinked cell is not wrong, so a caller may follow toObject once this has returned true.
bool isWronglyLinked(const Ref<Cell>& cell) {
    return cell->toObject && cell->toObject->serialNumber != cell->serialNumber;
}

} // namespace

void PuzzleEmojiLevel::start() {
    isHandTuto = storedLevel() == 0;
    if (isHandTuto) {
        showTutorial_1();
    } else {
        killHandTuto();
    }
    run(showTheCells());
}

void PuzzleEmojiLevel::pressBegan() {
    // The marker may still lie on the cell that is pressed, which must hear of it anew.
    auto& trigger = tempObject->require<Collider2D>();
    trigger.setEnabled(false);
    trigger.setEnabled(true);
}

void PuzzleEmojiLevel::markerEntered(Cell& cell) {
    if (isHandTuto) killHandTuto();
    const Ref<Cell> from = selected();
    // A cell on the selection's own side is ignored, which also covers the marker entering the
    // selected cell again.
    if (from && from->left == cell.left) return;

    if (cell.toObject) cell.toObject->highlight(false);
    disableAllLines(cell);
    cell.highlight(true);
    cell.pulse(matchingCellScale, pulseScale);
    playLinkFeedback();
    if (from) {
        link(*from, cell);
        showTheResults();
    } else {
        (cell.left ? object_1 : object_2) = cell;
        cell.show(cell.correctOption);
        cell.beginLine();
    }
}

void PuzzleEmojiLevel::releasedWithoutLink() {
    if (const Ref<Cell> cell = selected()) {
        disableAllLines(*cell);
        cell->show(cell->defaultOption);
        cell->highlight(false);
    }
    object_1 = {};
    object_2 = {};
    if (isHandTuto) showHandTutoAgain();
    tempObject->setPosition(Vec3{0});
}

bool PuzzleEmojiLevel::isGameCompleted() const {
    return std::ranges::all_of(leftGridItems, [](const auto& cell) { return static_cast<bool>(cell->toObject); });
}

// With four left cells, three right links and one cell still free are no pass, since the board
// must be complete first.
bool PuzzleEmojiLevel::isLevelPassOrFaield() const {
    return isGameCompleted() && std::ranges::none_of(leftGridItems, isWronglyLinked);
}

void PuzzleEmojiLevel::showFailedCombinations() {
    for (const Ref<Cell>& cell : leftGridItems) {
        if (!isWronglyLinked(cell)) continue;
        cell->showWrong();
        cell->toObject->showWrong();
    }
}

} // namespace fb::emoji_puzzle
