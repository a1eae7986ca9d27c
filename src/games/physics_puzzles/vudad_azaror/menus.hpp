#pragma once

#include "engine/animation/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "shell/flow/fading_scene_loader.hpp"

namespace fb::vudad_azaror {

// The menus were made for a game that stands alone. Within the hub the first of these scenes does not exist and the
// second is Vir Evuv's, so no control is bound to an operation that loads either.
inline constexpr const char* mainMenuScene = "MainMenu";
inline constexpr const char* gameplayScene = "Gameplay";

/// Changes scenes behind a fade.
class VudadAzarorFadeSceneLoader : public FadingSceneLoader {
public:
    static inline Ref<VudadAzarorFadeSceneLoader> instance;

    VudadAzarorFadeSceneLoader() : FadingSceneLoader(0.5f) {}

private:
    void awake() override { instance = *this; }
    void onFadeOut() override;
};

inline void fadeTo(const std::string& scene) {
    VudadAzarorFadeSceneLoader::instance->LoadScene(scene);
}

class MainMenu_Script : public Component {
public:
    void PlayButton();
    void SelectSkin(int currentIndex);
    void Show_Settings_Buttons();
    void ClickReady() { canClick = false; }
    void ToggleSound();
    void RateUs_Link();
    void PrivacyPolicy_Link();
    void VisitPrivacy() { PrivacyPolicy_Link(); }

    std::vector<Ref<Button>> List_Setting_Button;
    std::vector<Ref<Animator>> List_Setting_AnimationItems;
    Sprite Sound_On_Sprite;
    Sprite Sound_Off_Sprite;
    Ref<Image> SoundImg;
    std::string privacyLink;
    std::string applicationId;
    Ref<Object> noCoinsPanel;

private:
    void start() override;
    void applySound(bool on);

    /// True while the settings button cools down.
    bool canClick = false;
};

/// A scrolling grid of levels. The game is paused while it is shown.
class LevelSelectionScript : public Component {
public:
    void SelectLevel(int currentIndex);
    void BackButton_Level_Scroller();
    void LoadGamePlay() { fadeTo(gameplayScene); }
    void LoadMainMenu() { fadeTo(mainMenuScene); }
    void MakeFalse_Level_Scroller();

    Ref<Object> Level_Content;
    Ref<ScrollView> scrollView;
    Ref<Object> Scroller_Level;
    bool isMainMenu = false;

private:
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void popInButtons();
};

enum class GameScenes { MainMenu, Gameplay };

/// The back key, the way out, and the reports of the shop and level buttons.
class ExitGameScript : public Component {
public:
    void CloseGame();
    void ShopBtnClickedEvent() { reportClick("shopbtnclick"); }
    void LvlSelectionBtnClickedEvent() { reportClick("levelbtnclick"); }

    GameScenes gameScenes = GameScenes::Gameplay;
    Ref<Object> escapePanel;

private:
    void update() override;
    void reportClick(const std::string& button);
};

} // namespace fb::vudad_azaror
