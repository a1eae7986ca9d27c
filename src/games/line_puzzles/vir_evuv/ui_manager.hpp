#pragma once

#include "engine/core/object.hpp"
#include "engine/tween/ease.hpp"
#include "shell/forward.hpp"

namespace fb {
class Slider;
}

namespace fb::vir_evuv {

struct DayNightModeTheme;

/// The heads-up display: the level label, the bottom bar, the fail cross, and the way into every panel.
class UiManager : public Component {
public:
    static inline Ref<UiManager> instance;

    /// These are ignored from a win until the next level.
    void OpenDailyRewardPanel();
    void CloseDailyRewardPanel() { closePanel(dailyRewardPanel); }
    void OpenSettingsPanel() { answerPanelButton(); }
    void OpenInitialTutorialScreen();
    void ShowLevelSelection();
    void CloseLevelSelection() { closePanel(levelSelectionPanel); }
    void OpenOutOfLivesPanel() { makeRoomForPanel(); }

    void GetLivesOnReward();
    void UpdateLevelNumber();
    void ShowNextBtn() { ShowProgressionBar(); }
    void ShowProgressionBar() { progressionBar->setActive(true); }
    void ShowLevelFailedIndication();
    void DeActivateHintBtn() { setHintUsable(false); }
    void AciveHintBtnAgain() { setHintUsable(true); }
    void applyTheme(const DayNightModeTheme& theme);

    bool isGameCompleted = false;

    Ref<Text> levelNumTextGameplay;
    Ref<Slider> levelProgressBar;
    Ref<Button> hintBtn;
    Ref<Object> hintAdsIcon;
    Ref<Object> FailedWarningImage;
    Ref<Object> bottomUi;
    Ref<Object> nextBtn;
    Ref<Animator> nextBtnAnimator;
    Ref<Object> progressionBar;
    Ref<Image> levelCompleteScreen;
    Ref<Object> dailyRewardPanel;
    Ref<Object> initialTutorialPopUp;
    Ref<Object> levelSelectionPanel;
    Ref<Object> mainGetLifeBtn;

    // What the theme dresses.
    Ref<Text> tutorialText;
    Ref<Image> tutorialBgImage;
    Ref<Image> tutorialHeadingImage;
    Ref<Image> tutorialBaseShapeImage;
    Ref<Image> tutorialUiBtn;
    Ref<Image> settingsUiBtn;
    Ref<Image> hintUiBtn;
    Ref<Image> skipUiBtn;
    Ref<Image> retryUiBtn;
    Ref<Image> gotItUiBtn;
    Ref<Image> nextUiBtn;
    Ref<Image> crossUiIndicator;
    Ref<Image> tickUiIndicator;
    Ref<Image> hintVideoIcon;
    Ref<Image> skipVideoIcon;

private:
    void awake() override { instance = this; }
    void onEnable() override;
    void start() override;
    void onDisable() override;

    void OnGameInit();
    void OnGameComplete();
    void OnGameRestart();
    void OnLevelFailed();
    void OnHintShown();
    void OnHintHide();

    void setHintUsable(bool usable);
    /// Both tell whether a panel may open.
    bool makeRoomForPanel();
    bool answerPanelButton();
    void closePanel(Ref<Object> panel);

    Vec2 nextBtnInititalSize{0};
    Vec2 startPos{0};
};

/// Motions of the level's progress bar overlap, and the latest wins. Without a HUD these do nothing.
void moveProgressBar(float value, float duration, Ease ease = Ease::OutQuad);
void stopProgressBar();

/// Shows a HUD button that comes late. It springs in only the first time in a run.
void makeEntrance(Object& button, bool& hasEntered);

} // namespace fb::vir_evuv
