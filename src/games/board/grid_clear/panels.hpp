#pragma once

#include "engine/core/object.hpp"
#include "games/board/grid_clear/rules.hpp"

namespace fb {
class Image;
class Text;
} // namespace fb

namespace fb::grid_clear {

/// Tells the player that the game is stuck, and leads on to the rescue.
class GamePlayUI : public Component {
public:
    static inline Ref<GamePlayUI> Instance;

    void ShowRescue(GameOverReason reason);
    Routine ShowRescueScreen(GameOverReason reason);
    void ShowAlert();
    void CloseAlert();

    Ref<Object> alertWindow;
    Ref<Text> txtAlertText;
    GameOverReason currentGameOverReson = GameOverReason::OUT_OF_MOVES;

private:
    void awake() override;
    void start() override;

    TaskHandle closing_;
};

/// Offers to clear the middle of the board for an advertisement. Its countdown only urges: it ends nothing.
class Rescue : public Component {
public:
    void OnCloseButtonPressed();
    void OnRescueUsingWatchVideo();
    void Instance_OnRewardedFinished(bool success);
    Routine StartCountdown();
    void AnimateText();
    void ShowNothanks();

    Ref<Object> NoTanksObject;
    Ref<Image> FillAmount;
    Ref<Text> Counter;
    float countdownTime = 3;

private:
    void onEnable() override;
    void grant(bool isFree);
};

class GameOver : public Component {
public:
    /// Also stores it, if it is the best.
    void SetLevelScore(int score);
    void OnReplayButtonPressed();
    void OnHomeButtonPressed();

    Ref<Text> txtScore;
    Ref<Text> txtBestScore;
};

} // namespace fb::grid_clear
