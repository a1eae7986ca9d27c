#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/singleton.hpp"
#include "shell/flow/fading_scene_loader.hpp"
#include "shell/flow/level_progress.hpp"

namespace fb::vuzu_va_dodev {

/// The player's place in the level order, and the level number that is shown, which only ever grows.
class PersistableData : public SingleLevelProgress<PersistableData> {
public:
    PersistableData();
};

/// The root of a level's template.
class LevelScript : public Singleton<LevelScript> {
public:
    static constexpr const char* typeName = "LevelScript";

    float levelFailedCheckTimeDur = 10;
    /// A wheel starts the failure timer, in place of the line.
    bool isWheelLevel = false;
    Ref<BoxCollider> drawArea;
    bool cantHitBorder = false;

private:
    void onEnable() override;
    void onDisable() override;
    void IsObjectDropCompleted();
};

/// Spawns the level, and leaves it for the next one or for another try.
class LevelManager : public Component {
public:
    static inline Ref<LevelManager> instance;
    /// The position in the level order. It runs one ahead from `LoadNextLevel` until the next level starts.
    static inline PerRun<int> currentLevel{1};
    static int level() { return *currentLevel; }

    void SpawnLevel(int levelNumber);
    void LoadNextLevel();
    /// The end of a won level.
    void NoThanksGetDefaultCoins();
    void RetryLevelFailScreen() { ReloadLevel(); }
    void ReloadLevelGameplay() { ReloadLevel(); }
    void SkipLevelLvlFailed();
    void SkipLevelGameplay();

    void UpdateRewardMultiplier(float rewardMultiplier);
    void GetDoubleCoins();
    void DoubleRewardGranted();

    int currentLevelNumberToShow = 1;
    Ref<Object> currentLevelPrefab;
    /// The failure panel has put a medium rectangle in the banner's place.
    bool CanMrec = false;
    /// The level is being left.
    bool isBtnClicked = false;
    int currentLevelCoinsEarned = 0;
    float rewardMultiplierCounter = 20;

    std::string levelPrefix = "Lv";
    Ref<Text> rewardMultiplierText;
    Ref<Object> GetDoubleRewardCoinTr;
    Ref<Animator> meterArrowAnimator;

private:
    void awake() override { instance = *this; }
    void start() override;

    void followHintSchedule();
    void ShowIntAdOnLevelNextLevel();
    void ReloadLevel();
    void SkipLevel();
    void SkipLevelGranted();

    bool rewardedVideoClicked = false;
    bool rewardedGetDoubleVideoClicked = false;
};

/// Fills in the level-complete panel.
class LevelCompleteScript : public Component {
public:
    Ref<Text> earnedCoinsText;
    Ref<Image> titleImgObj;
    std::vector<Sprite> pageTitleSprites;

private:
    void start() override;
};

/// Loads a scene behind a fade.
class FadeSceneLoader : public FadingSceneLoader {
public:
    static inline Ref<FadeSceneLoader> instance;
    static constexpr float fadeSeconds = 0.25f;

    FadeSceneLoader() : FadingSceneLoader(fadeSeconds) {}

private:
    void awake() override { instance = *this; }
};

} // namespace fb::vuzu_va_dodev
