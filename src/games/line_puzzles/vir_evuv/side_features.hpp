#pragma once

#include "engine/core/object.hpp"
#include "engine/core/per_run.hpp"
#include "engine/core/template.hpp"
#include "engine/tween/handle.hpp"
#include "shell/forward.hpp"

namespace fb {
class ParticleSystem;
class ScrollView;
} // namespace fb

// Each of these is behind a switch of `AppConstants` that is off as the game ships.
namespace fb::vir_evuv {

/// Five lives on each boss level.
class PlayerHealthManager : public Component {
public:
    static inline Ref<PlayerHealthManager> instance;
    static constexpr int fullLives = 5;

    void InitializeHealthSystem();
    void UpdateLifeIcons(int lives);
    /// Also refills the lives.
    void ResetLifeIcons();

    Ref<Object> livesBar;
    Template lifeIconTemplate;

private:
    void awake() override { instance = this; }
    void onEnable() override;
    void onDisable() override;
    void makeIcons();

    std::vector<Ref<Image>> icons_;
    Tween heartbeat_;
};

/// Counts in a level, and then shows ten seconds running out.
class LevelTimerManager : public Component {
public:
    void StartCountdown();
    void StopTheTimer();

    Ref<Text> countdownText;
    Ref<Text> timerText;
    Ref<Image> timerBar;
    Ref<ParticleSystem> lifeConsumedEffect;
    float timePerAttempt = 10;
    float tickInterval = 1;

private:
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    Routine countIn();
    void showTime();
    void timeOut();

    bool running_ = false;
    float timeLeft_ = 0;
    float untilTick_ = 0;
};

/// A map of all levels, from which finished ones can be played again.
class LevelSelectionManager : public Component {
public:
    static inline Ref<LevelSelectionManager> instance;
    static constexpr int totalLevels = 100;
    static constexpr char buttonTemplate[] = "LevelPrefab";
    /// A button's children, of which one shows. Each has a text named `numberName`.
    static constexpr const char* stateNames[] = {"Completed", "Current", "Locked"};
    static constexpr char numberName[] = "Level Num";

    void Init();
    void UpdateScrollerPosition();
    void UnlockNextLevel();
    void selectLevel(int index);

    std::vector<Ref<Object>> paths;
    Ref<ScrollView> scroller;
    Ref<Object> mapButton;

private:
    enum State { Completed, Current, Locked };
    static inline PerRun<bool> isShownBtn{false};

    void awake() override { instance = this; }
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void buildButtons();
    void addLevelButton(Object& path, int index, float across);
    void showStates(State ofCurrentLevel);
    void followGame();

    std::vector<Ref<Object>> buttons_ = std::vector<Ref<Object>>(totalLevels);
    int unlocked_ = 1;
    bool isBuilt_ = false;
};

/// Keeps the hint and skip buttons away until the player has failed a few times.
class BottomUiScript : public Component {
public:
    struct LateButton {
        std::string key;
        int wrongAttempts;
        Ref<Object> button;
        Ref<Object> particles;
    };

    void OnWrongAttempts();

    LateButton hint{"HintShown", 3};
    LateButton skip{"SkipShown", 4};

private:
    void onEnable() override;
    void start() override;
    void onDisable() override;
    Routine bringIn(LateButton late);

    int wrongAttempts_ = 0;
};

} // namespace fb::vir_evuv
