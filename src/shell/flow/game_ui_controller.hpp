#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/object.hpp"
#include "shell/forward.hpp"

namespace fb {

/// The overlay above every scene: the home and next-game buttons, the exit panel behind the back key and the rate-us
/// panel. It keeps the current `GameType` in step with the scene, and is the games' way to the vibration motor.
class GameUiController : public Component {
public:
    static inline Ref<GameUiController> Ins;

    /// Only a load that the player started from a tile, the home button or a next-game button changes the buttons.
    void OnSceneLoaded(const std::string& scene);
    void AssignGameType(std::string_view scene);

    /// The home button.
    void LoadSelectionScreen();
    /// The next-game button, and a variant of it that always leads to Fruit Merge.
    void OnClickNextGameButton();
    void NextButtonOnTictacToeToFruitMergAbtestingGame();
    void LoadGames(const std::string& Gamename);
    void PlayRandomGame();
    /// Where the scene on screen stands in `sceneName`, or the last answer if it is not there.
    int GetIndexFromArray();
    void ActivenextBtn();
    void ShowNextGameIcon();
    void SendEventOnHomeBtnOrOnNextGameBtn(const std::string& Reason);

    /// Show and hide the overlay's buttons, for a game whose panel needs their corners.
    void EnableCanvasGroupFun();
    void DisableCanvasGroupFun();
    bool IsPointerOverUIObject() const;
    void OnGamePhaseChange(const Camera* newCamera);

    void CheckTimeToOne();
    void ExitOff();
    void Exit();

    void showRateUsFromStart();
    void showRateus();
    void showRateUsPanal();
    /// The star at this position, counted from 0, was tapped.
    void ShowRateGameFun(int callingintux);
    void RateusClose();

    /// Each keeps still while the player has switched vibration off, but for the cancel.
    void playVibrate();
    void TapVibrate();
    void TapVibrateCustom(int milliseconds);
    /// Buzzes until `TapCancelVibrate`.
    void TapVibratePattern();
    void TapCancelVibrate();
    void TapPopVibrate();
    void TapPeekVibrate();
    void TapNopeVibrate();

    Ref<CanvasGroup> CanvasGroupToBtn;
    Ref<Object> HomeBtn;
    Ref<Image> HomeBtnSprite;
    Sprite VuzuVaDodevSprite;
    Sprite TictactoeSprite;
    Sprite OtherSprite;
    Sprite NumberMerg;

    Ref<Object> nextGame;
    Ref<Button> NextGameBtn;
    Ref<Image> NextGameBtnImage;
    Ref<Image> NextGameBtnImageArrow;
    Ref<Image> nextGameIcon;
    Ref<Object> nextGamereward;
    Ref<RewardedVideoAdCaller> rewardvideoaddCallernextGame;
    Sprite OtherSpriteNext;
    Sprite OtherSpriteeArrow;
    Sprite TictactoeSpriteNext;
    Sprite TictactoeSpriteeArrow;

    Ref<Object> ExitPanal;
    Ref<Object> RateUsPanal;
    /// The stars, from the left.
    std::vector<Ref<Animator>> Anim;
    bool RateUspanalOpen = false;

    /// The scene last loaded, and the game's scene that analytics name.
    std::string Scenename;
    std::string sceneToLoad;
    /// The scenes that `PlayRandomGame` picks from.
    std::vector<std::string> sceneName;
    /// Where the hub's list was left.
    Vec2 RectPosCotent{0};
    /// Gyroball's count of wall hits.
    int TriggerCountwall = 0;

private:
    enum class Turn { None, Wanted, Landscape, Restored };

    void awake() override;
    void start() override;
    void update() override;

    void dressForGame(const std::string& scene);
    void dressForHub();
    void choosePictures(std::string_view scene);
    void followOrientation();
    void beginLeavingForNextGame();
    void reportNextGame() const;
    const std::string& nextGameName() const;
    Routine rate(int star);

    Turn IsSceneSwitched = Turn::None;
    int index = 0;
    std::string lastNextGame_;
};

} // namespace fb
