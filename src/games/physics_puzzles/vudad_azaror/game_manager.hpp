#pragma once

#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/text.hpp"
#include "games/physics_puzzles/vudad_azaror/events.hpp"

namespace fb::vudad_azaror {

/// What all hint lines share: how far their dashes have scrolled.
struct HintMaterial : Component {
    Vec2 textureOffset{0};
};

/// Runs one level from its start to its end panel, with the advertisements and analytics that go with it.
class VudadAzarorGameManager : public Component {
public:
    static inline Ref<VudadAzarorGameManager> instance;
    /// Whether the last attempt failed, which earns the next one a hint bubble.
    static inline PerRun<bool> isLevelFailed;

    VudadAzarorGameManager();

    void StartGame();
    void OnGameWin();
    void OnGameLoose();
    void IsGamePaused(bool paused) { isPaused = paused; }
    void CameraZoomIn();
    void CameraZoomBack();
    void HintButtonClick();
    void GetCoinsOnReward();
    std::string music() const { return "BgMusic" + std::to_string(musicIndex); }

    bool isPaused = false;
    int musicIndex = 1;
    std::vector<std::string> expressionsListSuccess;
    std::vector<std::string> expressionsListFailure;

    Ref<Joystick> joyStickController;
    Ref<HintMaterial> hintMat;
    Ref<Text> cheeringTextForLvlWin;
    Ref<Text> cheeringTextForLvlFailed;
    Ref<Object> winParticles;
    Ref<Object> gameWinPanel;
    Ref<Object> gameFailedPanel;
    Ref<Object> failPanel_DefaultUi;
    Ref<Object> failPanel_NewUi;
    Ref<Object> GameOverPanel;
    Ref<Object> successBadge;
    Ref<Object> failedBadge;
    Ref<Object> bottomUiBtns;
    Ref<Object> hintUiBtn;
    Ref<Object> handBubble;
    Ref<Object> hintBubble;
    Ref<Object> noCoinsPanel;
    Ref<Button> GetCoinsBtn;

private:
    void awake() override;
    void onEnable() override;
    void start() override;
    Routine celebrateWin();
    void ShowGameWonPanel();
    Routine consoleAfterFailure();
    void ShowGameLoosePanel();
    void GiveRewardOnHintBtn();
    void GiveCoinsRewardAfterVideo();
    void zoomTo(float size);

    Ref<Camera> mainCam;
    float currentOrthoSize = 0;
};

} // namespace fb::vudad_azaror
