/*
 * Picks the board's size from the difficulty kept in the game manager, then presents the result
 * once the board reports that it is solved. Going on raises the difficulty before the scene
 * reloads, so the next start reads the new size, while a restart reloads with the same one.
 */
#include "games/board/number_swipe/ui_controller.hpp"

#include "engine/core/scene.hpp"
#include "engine/tween/tween.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

#include <fmt/format.h>

namespace fb::number_swipe {
namespace {

constexpr const char* gameName = "NumberSwipe";
constexpr float boardMoveTime = 0.25f;
constexpr float boardShrinkTime = 0.2f;
constexpr float panelDelay = 0.3f;

int& difficulty() {
    return GameManager::Instance->TileLvlDifficulty;
}

void report(const char* step) {
    sendGameEvent(gameName, difficulty(), step);
    FirebaseInitialize::LogEventGame(fmt::format("{}_{}_{}", gameName, difficulty(), step));
}

} // namespace

void UIController::start() {
    // A difficulty without a row throws here, before the board gets a size.
    const LvlDifficultyC& row = LvlDifficulty.at(difficulty());
    board->SetLvlWiseData(row.LvlDiffiCulty, row.CellSize);
    report("Start");
    AdjustTrackingManager->Level = difficulty();
    AdjustTrackingManager->LevelStartEvent();
}

void UIController::onDisable() {
    // Reporting reads the difficulty through the manager, which may already be gone at shutdown.
    if (GameManager::Instance) report("End");
}

Routine UIController::ShowWinScreen() {
    if (prompt) prompt->setActive(false);
    tween::anchoredMove(Board, RectPos->rect().anchoredPosition(), boardMoveTime).ease(Ease::Linear);
    tween::scale(Board, RectPos->scale(), boardShrinkTime).ease(Ease::Linear);
    // Outlasts both tweens, the longer of which takes 0.25 seconds, so the panel opens over a
    // board at rest.
    co_await seconds(panelDelay);
    SoundManager::Instance->PlayTileCompleteSound();
    GameUiController::Ins->TapNopeVibrate();
    resultPanel->setActive(true);
    MyParticlePlay->play();
    // 125 seconds read as 02:05.
    textPlaytime->setText(fmt::format("PLAY TIME : {:02}:{:02}", board->Playtime / 60, board->Playtime % 60));
    textMoveCount->setText(fmt::format("MOVE COUNT : {}", board->MoveCount));
    report("Complete");
    AdjustTrackingManager->Level = difficulty();
    AdjustTrackingManager->LevelFinishedSuccessEventResonwin(0);
}

void UIController::ContinuePlay() {
    SoundManager::Instance->PlayButtonClickSound();
    // Wraps after the last row: three rows give 0, 1, 2 and 0 again.
    difficulty() = (difficulty() + 1) % static_cast<int>(LvlDifficulty.size());
    GameManager::Instance->ShowInterStatialAds({.then = AfterAd::Reload, .raw = "nextLevel", .placement = gameName});
}

void UIController::OnClickRestart() {
    scenes::reload();
}

} // namespace fb::number_swipe
