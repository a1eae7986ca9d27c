/*
 * Plays out the end of a match, from the final mark to the open result panel. showPanel leads: it
 * stops clicks, reports the outcome, starts the winning line, waits, clears the marks and opens
 * the panel. The result component gets its outcome before the panel is activated, because it
 * dresses itself at that moment.
 */
#include "engine/tween/tween.hpp"
#include "games/board/tic_tac_toe/match.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::tic_tac_toe {
namespace {

/// Between one mark and the next, as they light up or are cleared.
constexpr float waitsForTime = 0.035f;
constexpr float winLineDrawTime = 0.35f;
// Has to outlast PlayWinAnim, which runs alongside: three mark steps take 0.105 s and the line
// takes 0.35 s, so both are done before the marks are cleared.
constexpr float winLineShownFor = 1;
constexpr float panelDelay = 0.01f;
constexpr float celebrationDelay = 0.5f;

} // namespace

Routine TicTacToeScripts::showPanel(int Value) {
    panel->setActive(false);
    WinParticle->setActive(false);
    clicksActive = false;
    co_await seconds(waitsForTime);
    if (Value == PlayerWon) SoundManager::Instance->payTictacToeWinMiniSound(GameManager::Instance->TicTacToeTheme);
    reportOutcome(Value);
    WinOrLosePanalTicTacPanal->WinLoseDrawIndux = Value;
    if (Value != Drawn) {
        PlayerCheckWinCondition(Value);
        co_await seconds(winLineShownFor);
    }
    co_await clearMarks();
    co_await seconds(panelDelay);
    ShowWinOrLosePanal(Value);
}

void TicTacToeScripts::reportOutcome(int outcome) const {
    // The names must follow the order of Outcome: PlayerWon is 0, ComputerWon is 1 and gives
    // "AiWin", Drawn is 2.
    report(std::array{"PlayerWin", "AiWin", "Draw"}[outcome]);
    if (outcome == Drawn) return;
    AdjustTrackingManager->Level = ThemeIndux;
    if (outcome == PlayerWon) {
        AdjustTrackingManager->LevelFinishedSuccessEventResonwin(0);
    } else {
        AdjustTrackingManager->LevelFinishedFailEvent(0, "out_of_moves");
    }
}

// Finds the winning line from the marks' animator states, not from a grid. Only the first complete
// line is lit, even if one move completes two.
void TicTacToeScripts::PlayerCheckWinCondition(int Indux) {
    const auto isMarked = [&](int cell) {
        const TicTacToeBoxHit& box = *ticTacToeBoxes[cell];
        const int state =
            Indux == PlayerWon ? box.CircleAnim->getInt(circleParameter) : box.CrossAnim->getInt(crossParameter);
        return state >= MarkShown;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!std::ranges::all_of(lines[i], isMarked)) continue;
        run(PlayWinAnim(lines[i], Indux, lineImages[i]));
        return;
    }
}

// Takes the cells by value, so the coroutine keeps its own copy while it waits.
Routine TicTacToeScripts::PlayWinAnim(std::array<int, 3> cells, int WinnerIndux, Ref<Image> line) {
    line->object().setActive(true);
    tween::fill(line, 1, winLineDrawTime).ease(Ease::Linear);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Ref<TicTacToeBoxHit> box = ticTacToeBoxes[cells[i]];
        if (WinnerIndux == PlayerWon) {
            box->CircleAnim->setInt(circleParameter, MarkWinning);
            Particle[i]->object().setPosition(box->object().position());
            Particle[i]->play();
        } else {
            box->CrossAnim->setInt(crossParameter, MarkWinning);
        }
        co_await seconds(waitsForTime);
    }
}

Routine TicTacToeScripts::clearMarks() {
    for (const Ref<Animator>& cross : crossAnim) {
        cross->setInt(crossParameter, MarkHidden);
        co_await seconds(waitsForTime);
    }
    for (const Ref<Animator>& circle : CircleAnim) {
        circle->setInt(circleParameter, MarkHidden);
        co_await seconds(waitsForTime);
    }
}

void TicTacToeScripts::ShowWinOrLosePanal(int isWin) {
    int& playCount = GameManager::Instance->TicTacToePlayCount;
    // Wraps to 0 after the last entry of depthSchedule, so the count stays a valid index. Draws
    // count too.
    playCount = (playCount + 1) % static_cast<int>(depthSchedule.size());
    SetFillAmountToZero();
    panel->setActive(true);
    if (isWin == PlayerWon) {
        HelperFunctions::Invoke(*this, callback(*this, &TicTacToeScripts::celebrate), celebrationDelay);
    } else if (isWin == ComputerWon) {
        SoundManager::Instance->payTictacToeLoseound();
        GameUiController::Ins->TapPeekVibrate();
    } else {
        SoundManager::Instance->payTictacToeDrawound();
        GameUiController::Ins->TapNopeVibrate();
    }
}

void TicTacToeScripts::celebrate() {
    SoundManager::Instance->payTictacToeWinSound();
    WinParticle->setActive(true);
}

// An empty fill is what hides a line again, as PlayWinAnim leaves its object active.
void TicTacToeScripts::SetFillAmountToZero() {
    for (const Ref<Image>& line : lineImages) line->setFillAmount(0);
}

} // namespace fb::tic_tac_toe
