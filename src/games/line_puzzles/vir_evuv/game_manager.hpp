#pragma once

#include "engine/core/object.hpp"
#include "engine/core/template.hpp"
#include "games/line_puzzles/vir_evuv/delegates.hpp"
#include "games/line_puzzles/vir_evuv/theme.hpp"
#include "shell/forward.hpp"

namespace fb {
class ParticleSystem;
class SpriteRenderer;
} // namespace fb

namespace fb::vir_evuv {

inline constexpr char savedLevelKey[] = "SavedLevelIndex";
/// 1 once the tutorial has been closed for the first time.
inline constexpr char tutorialDoneKey[] = "FTUE";
inline constexpr int levelsPerBoss = 10;

/// The stored level, brought within bounds.
int savedLevel(int fallback = 1);
/// Reports something that happened on the current level.
void sendLevelEvent(std::string_view what);

/// Chooses and loads the levels, keeps the player's progress, and leads from a win through the advertisements to the
/// next level.
class VirevuvGameManager : public Component {
public:
    static inline Ref<VirevuvGameManager> Instance;
    /// Counted from 1.
    static inline PerRun<int> currentLevelIndex{1};

    static bool isBossLevel() { return *currentLevelIndex % levelsPerBoss == 0; }

    void RestartLevel();
    /// These two cost a rewarded advertisement.
    void SkipCurrentLevel();
    void ShowHint();
    /// Starts the advertisements that follow a win. They end in `ProceedToNextLevel`.
    void CaneInterOrMredads();
    /// Acts once for each win, however often it is called.
    void ProceedToNextLevel();
    void NextLvlLoad();
    void ResetGameProgress();
    /// These two show a level and leave the progress as it is.
    void LoadHardLevel(int levelNum);
    void LoadLevel(int levelNum);

    bool DoesLevelExist(int levelIndex) const;
    int CalculateMaxPlayableLevel() const;
    static void ShuffleArray(std::vector<int>& list);
    void SetDayNightMode();
    void UpdateDayNightThemeData();

    int startingLevel = 1;
    int WrongAttemptCount = 0;
    Ref<Object> currentLevelInstance;
    Ref<Object> levelSpawnPoint;
    Ref<Object> levelSpawnPoint_WithAds;

    /// The marker is made by the first tracer, and serves all later ones.
    Template tracingMarkerPrefab;
    Color tracingMarkerColor;
    Ref<Object> tracingMarkerInstance;
    Ref<SpriteRenderer> tracingObjectSpriteRenderer;

    Ref<Object> WinPopUp;
    Ref<Animator> WinPopUPAnim;
    std::vector<Ref<CanvasGroup>> canvasGroup;
    Ref<ParticleSystem> GlowParticle;
    Ref<ParticleSystem> levelTransitionEffect;
    Ref<ParticleSystem> closeToWinParticles;
    Ref<Object> bossIcon;

    /// The colour of every hint path.
    Color hintMaterial;
    DayNightModeTheme dayModeTheme;
    DayNightModeTheme nightModeTheme;
    DayNightModeTheme currentMode;

private:
    void awake() override;
    void start() override;

    void loadCurrent();
    void LoadLevel();
    void LoadRandomLevel();
    void loadTemplate(int number);
    void loadBuiltIn(const std::string& path);
    Routine loadFromPack(int number);
    Routine introduceBoss();
    void discardLevel();
    void saveProgress() const;

    void OnSkipLevel();
    Routine skipWithAnimation();
    Routine checkForAdsWithDelay();

    std::vector<int> LevelsOrder;
    int maxPlayableLevel = 0;
    std::vector<int> shuffledLevelIndices;
    std::size_t shuffledIndex = 0;
    int lastRandomLevelIndex = -1;
    int lastHardLevelPlayed = 0;
    bool calledOnce = false;
    TaskHandle packLoad_;
    TaskHandle bossIntro_;
};

} // namespace fb::vir_evuv
