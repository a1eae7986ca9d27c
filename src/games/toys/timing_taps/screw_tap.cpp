/*
 * Runs the drill toy: a hit drives the current screw down, counts it and slides the row on by one
 * plank, while a miss only lifts the drill again. The used screw, hole and plank then move to the
 * row's far end, so that three sets serve an endless row. KillDownCounter and tableCount point at
 * the set under the drill.
 */
#include "games/toys/timing_taps/screw_tap.hpp"

#include "engine/tween/tween.hpp"
#include "kit/effects.hpp"
#include "shell/shell.hpp"

namespace fb::timing_taps {

void ScrewTap::start() {
    Glider::start();
    KillToTableText->setNumber(KillCounter);
    for (const Ref<Canvas>& canvas : MyCanVause) canvas->setMode(CanvasMode::World);
}

Routine ScrewTap::drop() {
    constexpr float missDepth = -88;
    beginDrop();
    // Settled before the fall, because a miss goes deeper, to -88, beside the screw.
    const bool hits = isOverTarget();
    co_await moveToHeight(hits ? CookieEndPos->rect().anchoredPosition().y : missDepth, 0.5f);
    if (hits) {
        co_await IsCorrectPosToMove();
    } else {
        co_await NotCorrectPos();
    }
}

Routine ScrewTap::IsCorrectPosToMove() {
    SoundManager::Instance->Playdrillsound();
    GameUiController::Ins->TapVibrateCustom(55);
    DrillAnim->setBool("move", true);
    CamVibrate();
    // The bit settles into the screw's head.
    tween::anchoredMoveX(MoveCookie, CookieEndPos->rect().anchoredPosition().x, 0.1f);
    tween::anchoredMoveY(Kill[KillDownCounter], KillEndPos, 1).ease(Ease::Linear);
    tween::localMoveY(KillChild[KillDownCounter], threadDown, 1).ease(Ease::Linear);
    // Screw, thread and drill all move evenly for 1 second, so they stay together, and waiting for
    // the drill covers the rest.
    co_await moveToHeight(EndDrillPos, 1);
    PlacePositionParticle->play();
    DrillAnim->setBool("move", false);
    co_await StartAgain2();
}

Routine ScrewTap::StartAgain2() {
    KillToTableText->setNumber(++KillCounter);
    kit::bump(KillToTableText);
    BotomTablePos -= plankPitch;
    tween::anchoredMoveX(BottomTable, BotomTablePos, 0.7f).ease(Ease::Linear);
    co_await moveToHeight(StartPosCookie.y, 0.7f);
    // Only once the row has slid for 0.7 seconds, or the driven screw would jump away in view.
    sendToEndOfRow();
    co_await StartAgain(0.01f);
}

void ScrewTap::sendToEndOfRow() {
    const auto moveAlong = [](Object& object, float x) { object.setLocalPosition({x, object.localPosition().y}); };
    // On the first turn 2148 becomes 3222, one pitch behind the third screw.
    KillMoveValue += plankPitch;
    TableMoveValue += plankPitch;
    Kill[KillDownCounter]->rect().setAnchoredPosition({KillMoveValue, 0});
    KillChild[KillDownCounter]->setLocalPosition({KillChild[KillDownCounter]->localPosition().x, threadUp});
    moveAlong(*KillMask[KillDownCounter], KillMoveValue);
    moveAlong(*Table[tableCount], TableMoveValue);
    tableCount = (tableCount + 1) % Table.size();
    KillDownCounter = (KillDownCounter + 1) % Kill.size();
}

Routine ScrewTap::NotCorrectPos() {
    kit::floatText(MoveCookie, "Missed!", {.size = 80});
    co_await moveToHeight(StartPosCookie.y, 0.7f);
    co_await StartAgain(0.01f);
}

} // namespace fb::timing_taps
