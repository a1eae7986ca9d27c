#pragma once

#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/singleton.hpp"

namespace fb::vuzu_va_dodev {

class DrawEnemy;

/// The flow of one level, from its start to the win or the failure, and the events by which the game's parts talk.
class DrawGameManager : public Singleton<DrawGameManager> {
public:
    static constexpr const char* typeName = "DrawGameManager";

    /// The level is won when this is empty.
    static inline PerRun<std::vector<Ref<DrawEnemy>>> EnemyList;
    static inline PerRun<bool> isGamePlayedOnce;

    static inline PerRun<Event<>> OnGameStarts;
    /// When a stroke starts, and again when it becomes a body.
    static inline PerRun<Event<>> OnLineDrawingStarts;
    static inline PerRun<Event<>> OnLineDrawingComplete;
    static inline PerRun<Event<>> OnHintShowCalled;
    /// True hides the hint for good.
    static inline PerRun<Event<bool>> OnHintHideCalled;
    static inline PerRun<Event<>> OnEnemyHit;
    /// At the last enemy's death; `OnGameComplete` follows half a second later.
    static inline PerRun<Event<>> OnLevelComplete;
    static inline PerRun<Event<>> OnGameComplete;
    /// The coins (negative for a payment), where in the world they come from or go to, and what follows.
    static inline PerRun<Event<int, Vec3, Action>> OnCoinGrant;
    static inline PerRun<Event<int>> OnNewEnemyUnlocked;
    static inline PerRun<Event<>> OnStoreClosed;
    static inline PerRun<Event<int>> OnShopItemSelection;
    static inline PerRun<Event<>> OnNoInternetAvailable;
    static inline PerRun<Event<>> OnPointDraw;
    static inline PerRun<Event<bool>> OnMusicToggle;
    static inline PerRun<Event<bool>> OnSoundAudioToggle;
    static inline PerRun<Event<int>> OnEnvironmentChange;

    /// Starts a timer, at whose end a living enemy fails the level.
    void IsObjectDropCompleted(float gameoverTimeDur);
    void CheckLevelComplete();
    /// For an advertisement.
    void ShowHint();
    void ShowHintThroughCode();
    void SpawnEmoji(const std::vector<Template>& emojiList);
    void OpenNoInternetPanel();

    bool isLevelFailed = false;
    bool isLevelCompleted = false;

    PhysicsMaterial lineDrawPhysics2dMat{.friction = 0.5f, .bounce = 0.05f};
    Template lineParentTr;
    std::vector<Template> happyEmojis;
    std::vector<Template> sadEmojis;
    Ref<Image> flashScreenPanel;
    std::vector<Ref<Object>> gameplayUiBtns;
    Ref<Button> skinBtn;
    Ref<Object> hintBtn;
    Ref<Object> storePanelObj;

private:
    void onEnable() override;
    void onDisable() override;
    void start() override;

    void ShowInternetPackage();
    void InitGame();
    void StartGame();
    void introduceShopIfDue();
    void OnHideGameUi();
    void OnEnemyHitEffect();
    void OnGameCompletion();
    void HintGranted();

    void ShowLevelCompleteScreen();
    void ShowLevelComplete();
    void CheckLevelFailed();
    void ShowLevelFailed();
    void ShowLevelFailedScreen();

    bool isInit = false;
    bool rewardedHintVideoClicked = false;
};

} // namespace fb::vuzu_va_dodev
