#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/text.hpp"
#include "games/arcade/bubble_up/bubble.hpp"
#include "kit/bars.hpp"

namespace fb::bubble_up {

inline constexpr const char* bestKey = "BestBubble";

/// Sends up bubbles ever faster. Each one drains the health bar, and each pop refills it.
class BubbleUpScripts : public Component {
public:
    static inline Ref<BubbleUpScripts> Instance;

    void OnBubblePopped();
    void ConTinuseAfterReward();
    /// Only reports the replay; the shell reloads the scene.
    void Replay();

    float initialSpawnRate = 1;
    float spawnRateIncrease = 0.1f;
    float initialBubbleSpeed = 2;
    float speedIncrease = 0.1f;
    float maxHealth = 1;
    float healthDecrease = 0.05f;
    float healthInecrease = 0.1f;
    int scoreIncrease = 1;

    std::vector<Template> bubbleTemplates;
    Ref<Object> Parent;
    Ref<kit::Bar> FillBar;
    Ref<Text> scoreText;
    Ref<Text> GameOverScore;
    Ref<Text> GameOverScoreBest;
    Ref<Object> BestTag;
    Ref<Animator> AnimText;
    Ref<Object> GameOver;
    Ref<Object> GameOverContinuse;

    std::vector<Ref<BubbleBlast>> Obj;
    float currentHealth = 0;
    int currentScore = 0;
    /// True while bubbles are being spawned.
    bool StopSpowning = false;

private:
    void awake() override { Instance = *this; }
    void start() override;
    void update() override;
    void SpawnBubble();
    void endGame();
    void setHealth(float health);
    void setScore(int score);

    float currentSpawnRate = 0;
    float currentBubbleSpeed = 0;
    double nextSpawnTime = 0;
    /// The continue has been offered.
    bool ShowContinuse = false;
};

} // namespace fb::bubble_up
