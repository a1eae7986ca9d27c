/*
 * Plays one drop of the cookie for each press: the glide stops, the cookie falls to the landing's
 * height, and its x then decides between a miss and a match. A match counts up, carries cookie and
 * box off and brings in new ones. Both ways end in StartAgain, without which the button would stay
 * hidden.
 */
#include "games/toys/timing_taps/cookie_tap.hpp"

#include "engine/tween/tween.hpp"
#include "kit/effects.hpp"
#include "shell/shell.hpp"

namespace fb::timing_taps {

Routine CookieTap::drop() {
    beginDrop();
    co_await moveToHeight(CookieEndPos->rect().anchoredPosition().y, 1).ease(Ease::OutCirc);
    co_await IsCorrectPosToMove();
}

Routine CookieTap::IsCorrectPosToMove() {
    if (!isOverTarget()) {
        kit::floatText(MoveCookie, "Missed!", {.size = 80});
        co_await moveToHeight(StartPosCookie.y, 0.6f);
        co_await StartAgain(0.5f);
        co_return;
    }
    co_await tween::anchoredMove(MoveCookie, CookieEndPos->rect().anchoredPosition(), 0.2f).ease(Ease::Linear);
    SoundManager::Instance->PlayCookieMatchSound();
    GameUiController::Ins->TapVibrateCustom(55);
    CookieMatchText->setNumber(++Count);
    kit::bump(CookieMatchText);
    PlacePositionParticle->play();
    co_await StartAgain2();
}

Routine CookieTap::StartAgain2() {
    constexpr float exitX = -1000;
    constexpr float entryX = 888;
    co_await seconds(1);
    tween::anchoredMoveX(MoveCookie, exitX, 0.4f).ease(Ease::Linear);
    co_await tween::anchoredMoveX(target, exitX, 0.4f).ease(Ease::Linear);

    target->rect().setAnchoredPosition({entryX, target->rect().anchoredPosition().y});
    MoveCookie->setScale(0).rect().setAnchoredPosition(StartPosCookie);
    tween::anchoredMoveX(target, boxRestX, 0.3f).ease(Ease::Linear);
    co_await seconds(0.2f);
    tween::scale(MoveCookie, 1, 0.25f);
    // Outlasts the cookie's growth by 0.01 seconds, so that the glide resumes with the cookie at
    // full size.
    co_await seconds(0.26f);
    co_await StartAgain(0.5f);
}

} // namespace fb::timing_taps
