/*
 * Keeps the score with its saved record, and the phase of the game with the screens that belong to
 * it. Phase changes go through enter, which switches all four screens at once, so no screen of the
 * former phase stays up by mistake. Pausing also stops the clock, and both ways out of the pause
 * shown here, resuming and the main menu, set it going again.
 */
#include "games/arcade/perfect_jump/screens.hpp"

#include "engine/core/clock.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/ui.hpp"
#include "games/arcade/perfect_jump/audio.hpp"
#include "games/arcade/perfect_jump/game.hpp"
#include "kit/effects.hpp"

namespace fb::perfect_jump {

void PerfectJumpScoreManager::start() {
    // The record is loaded first, because UpdateHighScore writes back whatever highScore holds;
    // with a current score of 0 it just shows the stored value.
    highScore = settings::getCount(highScoreKey);
    UpdateHighScore();
    ResetCurrentScore();
}

void PerfectJumpScoreManager::UpdateScore(int points) {
    currentScore += points;
    currentScoreLabel->setNumber(currentScore);
    kit::bump(currentScoreLabel->object().parent());
}

void PerfectJumpScoreManager::UpdateHighScore() {
    highScore = std::max(highScore, currentScore);
    highScoreLabel->setNumber(highScore);
    settings::setInt(highScoreKey, highScore);
}

void PerfectJumpScoreManager::UpdateScoreGameover() {
    // The comparison must come before UpdateHighScore, which raises the record to the score. With
    // 12 points against a record of 9, both would be 12 afterwards and the celebration would never
    // come.
    if (currentScore > highScore) kit::celebrate();
    UpdateHighScore();
    currentScoreGameOverLabel->setNumber(currentScore);
    highScoreGameOverLabel->setNumber(highScore);
}

void PerfectJumpScoreManager::ResetCurrentScore() {
    currentScore = 0;
    currentScoreLabel->setNumber(0);
}

void PerfectJumpUIManager::update() {
    if (gameState != GameStates::MENU) return;
    // A press on a button must not start a run as well, nor may one that is still held from
    // opening the menu.
    if (input::pressed() && !clicked && !IsButton()) {
        AudioManager& audio = *AudioManager::Instance;
        audio.click();
        ShowGameplay();
        audio.PlayMusic(audio.gameMusic);
    } else if (input::released()) {
        clicked = false;
    }
}

void PerfectJumpUIManager::enter(GameStates state) {
    gameState = state;
    mainMenuGui->setActive(state == GameStates::MENU);
    gameplayGui->setActive(state == GameStates::PLAYING || state == GameStates::PAUSED);
    pauseGui->setActive(state == GameStates::PAUSED);
    gameOverGui->setActive(state == GameStates::GAMEOVER);
}

void PerfectJumpUIManager::ShowGameplay() {
    enter(GameStates::PLAYING);
    AudioManager::Instance->click();
}

void PerfectJumpUIManager::ShowGameOver() {
    enter(GameStates::GAMEOVER);
    AudioManager::Instance->PlayMusic(AudioManager::Instance->menuMusic);
}

void PerfectJumpUIManager::ShowMainMenu() {
    clicked = true;
    // The menu is also reached from the game over screen, where the clock was not stopped, so time
    // is restored just for a pause.
    if (gameState == GameStates::PAUSED) clock::setTimeScale(1);
    enter(GameStates::MENU);
    AudioManager::Instance->click();
    PerfectJumGameManager::Instance->CreateScene();
}

void PerfectJumpUIManager::ShowPauseMenu() {
    if (gameState == GameStates::PAUSED) return;
    clock::setTimeScale(0);
    enter(GameStates::PAUSED);
    AudioManager::Instance->click();
}

void PerfectJumpUIManager::HidePauseMenu() {
    clock::setTimeScale(1);
    ShowGameplay();
}

bool PerfectJumpUIManager::IsButton() const {
    return ui::pointerOverUi();
}

} // namespace fb::perfect_jump
