/*
 * Gives a picture card its looks and its line, and tells the board when the marker or a finger
 * reaches it. What follows from that is the board's decision, carried out by calling back the
 * methods that swap sprites, fade, pulse and draw.
 */
#include "engine/render/line_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "games/line_puzzles/emoji_puzzle/board.hpp"
#include "kit/effects.hpp"

namespace fb::emoji_puzzle {
namespace {

constexpr float responseTime = 0.2f;

} // namespace

void puzzleCellScript::awake() {
    // lineOBJ must be set by the time this runs. The two ends made here give endLineAt() a last
    // point to move.
    lineOBJ->setEnds(object().position(), object().position());
}

void puzzleCellScript::onTriggerEnter(Collider2D& other) {
    if (other.object().name().find(markerName) == std::string::npos) return;
    // A marker that was dropped lies still, but a pulsing cell may yet brush against it.
    Board& board = *object().getInParents<Board>();
    if (board.dragObject) board.markerEntered(*this);
}

void puzzleCellScript::setTriggerOn(bool on) const {
    if (auto* trigger = object().get<Collider2D>()) trigger->setEnabled(on);
}

void puzzleCellScript::highlight(bool on) const {
    tween::fade(object().require<Image>(), on ? 1 : 0, responseTime);
}

void puzzleCellScript::pulse(float rest, float peak) const {
    // Two loops of a yoyo go out and back: 0.2 seconds to the peak and 0.2 seconds to rest again.
    tween::scale(object(), peak, responseTime).from(rest).loops(2, Loop::Yoyo);
}

void puzzleCellScript::show(const Sprite& state) const {
    cellImage->setSprite(state);
}

void puzzleCellScript::showHint() const {
    show(hintOption);
    tween::fade(cellImage, 1, 0.5f);
    kit::bump(cellImage);
    kit::burst(*this, {.kind = kit::Burst::Sparkles});
}

void puzzleCellScript::showWrong() const {
    show(wrongOption);
    lineOBJ->color = {1, 0, 0, 1};
    tween::punchAngle(object(), 9, 0.5f);
}

void puzzleCellScript::beginLine() const {
    // Hiding a line leaves its old points in place, so both ends return to the cell before it is
    // shown again.
    lineOBJ->setEnds(object().position(), object().position());
    lineOBJ->object().setActive(true);
}

void puzzleCellScript::endLineAt(Vec2 point) const {
    lineOBJ->points.back() = {point, 0};
}

void puzzleCellScript::hideLine() const {
    lineOBJ->object().setActive(false);
}

void puzzleCellTwoPicMatch::onTouchDown() {
    object().getInParents<PuzzleEmojiLevelTwoPicMatch>()->cellPressed(*this);
}

} // namespace fb::emoji_puzzle
