/*
 * Plays the board where pictures on the left are put forward and dropped on a result at the right.
 * A press records a picture in TriggermatchObject, the marker entering it makes it object_1 and
 * starts its line, and entering the right cell links the two and calls showTheResults. That list
 * drives the verdict, the failure marks and the look of the result, so a release without a link
 * prunes it. On stored level 0 a pass shrinks the cells and advances the level here; on later ones
 * it reports the verdict.
 */
#include "engine/settings/settings.hpp"
#include "engine/ui/image.hpp"
#include "games/line_puzzles/emoji_puzzle/board.hpp"
#include "games/line_puzzles/emoji_puzzle/flow.hpp"
#include "kit/effects.hpp"
#include "kit/showing.hpp"

namespace fb::emoji_puzzle {
namespace {

constexpr const char* seenKey = "isFantasyLevelPlayed";
constexpr float pulseScale = 0.77f;
constexpr int passMark = 1;
constexpr int failureMark = 2;

Image& pictureOf(const Cell& cell) {
    return cell.object().child(0).require<Image>();
}

} // namespace

void PuzzleEmojiLevelTwoPicMatch::start() {
    tempObject->setPosition(DragAbleInitialPosition);
    if (settings::getInt(seenKey) != 0) return;
    settings::setInt(seenKey, 1);
    ShowHint();
}

bool PuzzleEmojiLevelTwoPicMatch::isPutForward(const Cell& cell) const {
    return std::ranges::any_of(TriggermatchObject, [&](const auto& other) { return other.get() == &cell; });
}

// A picture is listed at most once, and none is added while its CanDragAble is set or once the
// board is complete.
void PuzzleEmojiLevelTwoPicMatch::cellPressed(puzzleCellTwoPicMatch& cell) {
    if (cell.left && !cell.CanDragAble && !isPutForward(cell) && !isGameCompleted())
        TriggermatchObject.emplace_back(cell);
}

bool PuzzleEmojiLevelTwoPicMatch::lineFollowsFinger(const Cell& cell) const {
    return cell.object().name() != NotDragAbleObject->object().name();
}

void PuzzleEmojiLevelTwoPicMatch::markerEntered(Cell& cell) {
    playIfSoundIsOn(*puzzleGameController::instance->tapSound);
    if (isHandTuto || cell.right) killHandTuto();
    if (cell.left && !object_1) select(cell);
    if (cell.right && object_1) dropOn(cell);
}

void PuzzleEmojiLevelTwoPicMatch::select(Cell& picture) {
    object_1 = picture;
    picture.pulse(twoPictureCellScale, pulseScale);
    disableAllLines(picture);
    picture.show(picture.correctOption);
    if (isPutForward(picture)) picture.beginLine();
}

void PuzzleEmojiLevelTwoPicMatch::dropOn(Cell& result) {
    // With a single picture put forward the result borrows its sprite; with two this step is
    // skipped.
    if (TriggermatchObject.size() == 1) {
        DullImage->setEnabled(true);
        pictureOf(result).setSprite(pictureOf(*TriggermatchObject.front()).sprite());
        ChildDullObject->setActive(false);
    }
    result.pulse(twoPictureCellScale, pulseScale);
    link(*object_1, result);
    showTheResults();
    // Comes after showTheResults so that the cells take the flag as that call leaves it.
    for (const auto& cell : twoPicMatches) cell->CanDragAble = IsWinOrLoseDone;
}

void PuzzleEmojiLevelTwoPicMatch::releasedWithoutLink() {
    if (const Ref<Cell> cell = std::exchange(object_1, {})) {
        disableAllLines(*cell);
        cell->show(cell->defaultOption);
    }
    tempObject->setPosition(DragAbleInitialPosition);
    RemoveAllImageWillNotConnected();
}

// Goes by the sprite, which is why releasedWithoutLink first shows the released cell's default
// option. If two pictures are listed and one shows DefaultSprite, the other stays and the dull
// image remains enabled.
void PuzzleEmojiLevelTwoPicMatch::RemoveAllImageWillNotConnected() {
    std::erase_if(TriggermatchObject, [this](const auto& cell) { return cell->cellImage->sprite() == DefaultSprite; });
    if (!TriggermatchObject.empty()) return;
    DullImage->setEnabled(false);
    ChildDullObject->setActive(true);
}

// An empty list passes too, as all_of holds for it; whether the board is complete is a separate
// question.
bool PuzzleEmojiLevelTwoPicMatch::isLevelPassOrFaield() const {
    return std::ranges::all_of(TriggermatchObject,
                               [](const auto& cell) { return cell->serialNumber == rightSerialNumber; });
}

void PuzzleEmojiLevelTwoPicMatch::pass() {
    ResultImage->setSprite(MergImageSp).setColor(colors::white);
    DullImage->setSprite(MergImageSp);
    kit::bump(ResultImage, 0.4f);
    EqualMarkActive(passMark);
    cheer();
    if (storedLevel() == 0) {
        run(HideTheCells());
    } else {
        reportVerdict(true);
    }
}

void PuzzleEmojiLevelTwoPicMatch::showFailedCombinations() {
    EqualMarkActive(failureMark);
    for (const Ref<Cell>& cell : TriggermatchObject) cell->showWrong();
    NotDragAbleObject->showWrong();
}

void PuzzleEmojiLevelTwoPicMatch::EqualMarkActive(int index) const {
    kit::showOnly(EqualMark, index);
}

// The stored level advances last, once the shrinking has run to its end.
Routine PuzzleEmojiLevelTwoPicMatch::HideTheCells() {
    co_await seconds(pauseBeforeShrinking);
    for (const auto& cell : twoPicMatches) cell->hideLine();
    co_await shrinkTheCells();
    advanceStoredLevel();
}

} // namespace fb::emoji_puzzle
