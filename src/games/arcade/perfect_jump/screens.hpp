#pragma once

#include "engine/core/object.hpp"

namespace fb {
class Text;
}

namespace fb::perfect_jump {

inline constexpr const char* highScoreKey = "HighScore";

enum class GameStates { MENU, PLAYING, PAUSED, GAMEOVER };

/// The score of the run and the best one, wherever they are shown.
class PerfectJumpScoreManager : public Component {
public:
    void UpdateScore(int points);
    void UpdateHighScore();
    void UpdateScoreGameover();
    void ResetCurrentScore();

    Ref<Text> currentScoreLabel;
    Ref<Text> highScoreLabel;
    Ref<Text> currentScoreGameOverLabel;
    Ref<Text> highScoreGameOverLabel;
    int currentScore = 0;
    int highScore = 0;

private:
    void start() override;
};

/// The game's phase, and the screen that goes with it.
class PerfectJumpUIManager : public Component {
public:
    void ShowGameplay();
    void ShowGameOver();
    /// Also builds a fresh start in place, which keeps the old platforms and the score.
    void ShowMainMenu();
    void ShowPauseMenu();
    void HidePauseMenu();
    bool IsButton() const;
    bool isPlaying() const { return gameState == GameStates::PLAYING; }

    Ref<Object> mainMenuGui;
    Ref<Object> gameplayGui;
    Ref<Object> gameOverGui;
    Ref<Object> pauseGui;
    GameStates gameState = GameStates::MENU;
    /// The press that opened the menu is still down.
    bool clicked = false;

private:
    void start() override { enter(GameStates::MENU); }
    void update() override;
    void enter(GameStates state);
};

} // namespace fb::perfect_jump
