#pragma once

#include "engine/ui/text.hpp"
#include "games/physics_puzzles/vudad_azaror/level_script.hpp"
#include "shell/flow/level_progress.hpp"

namespace fb::vudad_azaror {

enum class LevelStatus { Played, Current, Locked };

struct Levels {
    int LevelNumber = 0;
    LevelStatus status = LevelStatus::Played;
};

/// A list of levels and how far the player is with each.
struct LevelsData {
    std::vector<Levels> LevelData;
};

/// The player's stored progress, read afresh by each scene.
class PersistableSO : public SingleLevelProgress<PersistableSO> {
public:
    PersistableSO();
};

/// Loads the level at the stored position. Advancing, retrying and skipping all reload the scene.
class VudadAzarorLevelManager : public Component {
public:
    static inline Ref<VudadAzarorLevelManager> instance;
    static inline PerRun<int> currentLevel{1};
    static inline PerRun<int> currentSkinIndex;
    static inline PerRun<bool> showLevelSelectionOnGameComplete;

    void LoadNextLevel();
    void NoThanksBtn() { LoadNextLevel(); }
    void LoadNextLevelAfterReward();
    void LoadNextLevelWithRewardedVideo(const std::string& eventLocation);
    void ReloadCurrentLevel();
    void ReloadScene();
    void InitHandSkin();
    void SetCurrentHandGot(int index);
    void ShowClaimPanel();
    void ClaimButton();
    /// The template number at a position, or -1 outside the order.
    int GetCurrentProgressionLevelIndex(int lvIndex) const;

    std::string levelPrefix = "Lv";
    int maxLevels = 55;
    float delayBeforeNextLevel = 0.2f;
    Ref<Object> currentLevelPrefab;
    Ref<VudadAzarorLevelScript> levelScript;
    std::vector<Sprite> handSkinSprites_Open;
    std::vector<Sprite> handSkinSprites_Close;
    std::vector<Color> handSkinShineParticleColor;
    std::vector<Color> levelsBgColor;
    Ref<Text> levelNumText;
    Ref<Object> SkipLevelButton;
    Ref<Object> handSelectionPanel;
    Ref<Object> levelSelectionPanel;
    Ref<Object> newHandMeterPanel;
    Ref<Object> claimPanel;

private:
    void awake() override { instance = *this; }
    void start() override;
    void GameStart();
    void loadLevel();
    void typeLevelNumber();
    void offerShop();
    void offerLevelSelection();
    void advance();
    void dressHand(int index);

    std::string currentSceneIndex;
    std::size_t lettersSounded = 0;
    bool hasAdvanced = false;
};

/// The template number of the level in the scene, or -1.
int loadedLevelNumber();

} // namespace fb::vudad_azaror
