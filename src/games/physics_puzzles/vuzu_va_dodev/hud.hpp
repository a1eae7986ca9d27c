#pragma once

#include <vector>

#include "engine/assets/audio_clip.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/singleton.hpp"
#include "shell/ui/dialogue_base_class.hpp"

namespace fb::vuzu_va_dodev {

/// The level's texts, the icon of the ball in use, and the panels that end a level.
class DrawUiManager : public Singleton<DrawUiManager> {
public:
    static constexpr const char* typeName = "DrawUiManager";
    /// The scale to which the level's label grows.
    static constexpr float levelTagScale = 0.7f;

    void UpdateBallImgIcon(const Sprite& ballSprite);
    /// These two only report; the scene shows the popups.
    void OpenShopPanel();
    void ShowNewSkinPopUp();
    void ShowRatePopUp() {}
    void OpenSettingsPanel() {}
    /// Offers free coins, when a purchase finds too few.
    void OpenNotEnoughCoinsPanel();

    Ref<Text> levelNumTextGameplay;
    Ref<Text> levelNumTextGameover;
    Ref<Object> levelNumTag;
    Ref<Image> currentBallImg;
    Ref<Object> LevelFailedPanel;
    Ref<Object> LevelCompletePanel;
    Ref<Object> notEnoughCoinsPanel;

private:
    void onEnable() override;
    void onDisable() override;
    void start() override;

    float currentBallInitialScale = 1;
    bool isGameCompleted = false;
};

/// Asks for a rating, which is kept nowhere.
class RatePanelScript : public DialogueBaseClass {
public:
    using DialogueBaseClass::ClosePanel;
    void ClosePanel() override;
    void OnEmojiClick(int rating);
    void RateBtn() {}

    std::vector<Ref<Object>> highlightImages;

private:
    void start() override;
    void highlight(int count);
};

/// Covers the screen for a second while a rewarded advertisement loads.
class RewardAdLoading : public Component {
public:
    static inline Ref<RewardAdLoading> instance;

    void ShowLoadingScreen();
    void HideLoadingScreen() { rewardLoadingPanel->setActive(false); }

    Ref<Object> rewardLoadingPanel;

private:
    void awake() override { instance = *this; }
};

class NoVideoAvailable : public DialogueBaseClass {};

class RefreshTimer : public Component {};

/// Counts down to an interstitial on a badge, its first child. It hides itself unless a stored switch is on.
class AdTimerIndicationScript : public Component {
public:
    static inline Ref<AdTimerIndicationScript> instance;

    void ShowAdShowingText(float countFrom, Action onComplete);
    void StopAD();
    void ShowInGameInterstitalOnTimer();

    Ref<Text> countDownText;
    AudioClip tickSound;
    float adTime = 5;

private:
    void awake() override;
    void onEnable() override;
    Routine countDown(float countFrom, Action onComplete);

    Ref<Object> timerObj;
    Vec3 startScale_{1};
    TaskHandle countdown_;
};

} // namespace fb::vuzu_va_dodev
