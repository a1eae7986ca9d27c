/*
 * Turns finger moves into needle moves, dots and reports to CrackGame. The touch handlers place
 * the needle and switch its tip's collider; that collider's contacts then set the two flags by
 * which follow chooses a good dot, a brown one or none. StopMove gates the dragging: dropIn clears
 * it last, and lock sets it again.
 */
#include "games/toys/dalgona/needle.hpp"

#include "engine/input/input.hpp"
#include "engine/tween/tween.hpp"
#include "games/toys/dalgona/crack_game.hpp"
#include "shell/shell.hpp"

namespace fb::dalgona {
namespace {

constexpr float dotSpacing = 0.045f;

bool fingerIsIgnored() {
    return GameManager::Instance->StopPlay || GameUiController::Ins->IsPointerOverUIObject();
}

} // namespace

Routine DragCrack::dropIn(int shape) {
    const Vec2 start = ArrayofVectorPos.at(shape);
    // Ends a fade-out left from lock, which would work against the fade-in below.
    tween::kill(spRendere);
    object().setPosition(start + Vec2{0, moveDistance});
    tween::localMove(object(), start, 0.45f).ease(Ease::OutCirc);
    tween::fade(spRendere, 1, 0.5f).ease(Ease::Linear);
    co_await seconds(0.5f);
    leaveDot(DotedSpown);
    StopMove = false;
}

void DragCrack::lock() {
    StopMove = true;
    letGo();
    CanSpownDoted = false;
    tween::fade(spRendere, 0, 0.5f).ease(Ease::Linear);
}

void DragCrack::onTouchDown() {
    if (fingerIsIgnored() || StopMove || CanDrage) return;
    // Keeps the needle from jumping to the finger: pressed at (3, 1) with the needle at (2, 2),
    // the offset (-1, 1) is added to each later finger position.
    offset = Vec2{object().position()} - input::worldPosition();
    CanDrage = true;
    Indicator->setActive(false);
    spRendere->setEnabled(true);
    if (!CrackGame::Instance->ShapeDoneBoxOff) Collider2->setEnabled(true);
    listPoint.clear();
}

void DragCrack::onTouchDrag() {
    if (fingerIsIgnored() || StopMove) return;
    spRendere->setEnabled(true);
    if (CanDrage) follow(input::worldPosition());
    LastMosPos = input::worldPosition();
}

void DragCrack::onTouchUp() {
    if (!fingerIsIgnored()) letGo();
}

void DragCrack::letGo() {
    CanDrage = false;
    Collider2->setEnabled(false);
}

void DragCrack::follow(Vec2 finger) {
    object().setPosition(finger + offset);
    if (!CrackGame::Instance->ShapeDoneBoxOff) Collider2->setEnabled(true);
    GameUiController::Ins->TapVibrateCustom(20);
    mosDis += distance(LastMosPos, finger);
    // Moves of 0.02 add up to 0.02, 0.04 and 0.06, so the third is due a dot. On a point already
    // listed the travel is kept, and the next new point takes its turn.
    if (mosDis <= dotSpacing || std::ranges::find(listPoint, finger) != listPoint.end()) return;

    listPoint.push_back(finger);
    mosDis = 0;
    if (!CanSpownDoted) return;
    const bool strayed = !CanInsideOfLineTrigger;
    // Counted first, so that the dot which breaks the candy stays to show where it happened.
    if (strayed) CrackGame::Instance->OnTriggerCallerWrong();
    leaveDot(strayed ? DotedSpownBrown : DotedSpown);
}

void DragCrack::leaveDot(const Template& dot) {
    CrackGame::Instance->ObjDotedSpown.emplace_back(instantiate(dot, PinPos->position()));
}

void Cracktrigger::onTriggerEnter(Collider2D& other) {
    const Object& met = other.object();
    needle_->CanSpownDoted = true;
    if (met.hasTag(outlineTag)) {
        needle_->CanInsideOfLineTrigger = true;
    } else if (!met.hasTag(candyTag) && !met.hasTag(innerTag)) {
        // Switched off at the first touch, so that a node counts once.
        other.setEnabled(false);
        CrackGame::Instance->OnTriggerCaller(met.name());
    }
}

void Cracktrigger::onTriggerStay(Collider2D& other) {
    // Puts the flag back when the tip has left one outline collider but is still in another.
    if (other.object().hasTag(outlineTag)) needle_->CanInsideOfLineTrigger = true;
}

void Cracktrigger::onTriggerExit(Collider2D& other) {
    if (other.object().hasTag(outlineTag)) needle_->CanInsideOfLineTrigger = false;
    if (other.object().hasTag(candyTag)) needle_->CanSpownDoted = false;
}

} // namespace fb::dalgona
