#pragma once

#include "engine/core/per_run.hpp"
#include "engine/core/template.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"
#include "games/arcade/pinball/managers.hpp"
#include "kit/effects.hpp"

namespace fb::pinball {

inline constexpr const char* managerTag = "GameController";
inline constexpr const char* targetTag = "Gold";
inline constexpr const char* drainTag = "Dead";
inline constexpr const char* bumperTag = "Bumper";

enum class GameStatePinBall { Prepare, Playing, Paused, PreGameOver, GameOver };

/// The table: its flippers, its balls, and a target that must be hit before its ring fills.
class PinBallGameManager : public Component {
public:
    /// Raised with the new state and the old one.
    static inline PerRun<Event<GameStatePinBall, GameStatePinBall>> GameStateChanged;

    void StartGame();
    void CreateBall();
    void CreateTarget();
    /// Makes the game harder at certain scores.
    void CheckAndUpdateValue();
    /// Takes a drained ball out of play.
    void CheckGameOver(Object& ball);
    void GameOver() { setState(GameStatePinBall::GameOver); }
    static void AddTorque(Body2D& body, float force) { body.addTorque(force); }
    void burstTarget();

    Template ballPrefab;
    Template targetPrefab;
    Ref<Object> ballPoint;
    Ref<Object> obstacleManager;
    Ref<Object> targetPointManager;
    Ref<Body2D> leftFlipperRigid;
    Ref<Body2D> rightFlipperRigid;
    std::vector<Color> backgroundColor;
    Ref<SpriteRenderer> ushapeSpriteRenderer;
    Ref<SpriteRenderer> backgroundSpriteRenderer;
    Ref<SpriteRenderer> fenceSpriteRenderer;
    Ref<SpriteRenderer> leftFlipperSpriteRenderer;
    Ref<SpriteRenderer> rightFlipperSpriteRenderer;
    kit::BurstLook die{.kind = kit::Burst::Shards, .radius = 280};
    kit::BurstLook hitGold{.kind = kit::Burst::Sparkles, .radius = 280};

    float torqueForce = 1200;
    int scoreToIncreaseDifficulty = 10;
    float targetAliveTime = 20;
    float targetAliveTimeDecreaseValue = 2;
    int minTargetAliveTime = 3;
    int scoreToAddedBall = 15;

    std::vector<Ref<Object>> listBall;
    Ref<Object> currentTargetPoint;
    Ref<Object> currentTarget;
    bool gameOver = false;

private:
    void start() override;
    void update() override;
    Routine Processing();
    void setState(GameStatePinBall state);
    void applyRandomTheme();
    void endGame();

    GameStatePinBall _gameState = GameStatePinBall::Prepare;
    int obstacleCounter = 0;
    TaskHandle targetTimer_;
};

class PinBallBallController : public Component, public ContactListener2D {
public:
    /// Blows the ball up.
    void Exploring();

    Ref<SpriteRenderer> spriteRenderer;

private:
    void awake() override;
    void onCollisionEnter(const Collision2D& collision) override;
    void onTriggerEnter(Collider2D& other) override;

    Ref<PinBallGameManager> gameManager;
};

/// The score's texts and the panel with the play button.
class PinBallUIManager : public Component {
public:
    /// Only the first game of a run waits for the play button.
    static inline PerRun<bool> firstLoad{true};

    void HandlePlayButton();
    void ShowButtons();
    void HideAllButtons();
    void FinishLoading() { *firstLoad ? ShowButtons() : HideAllButtons(); }
    Routine Restart();

    Ref<PinBallGameManager> gameManager;
    Ref<Text> score;
    Ref<Text> scoreInScoreBg;
    Ref<Text> bestScore;
    Ref<Text> title;
    Ref<Object> buttons;

private:
    void start() override { FinishLoading(); }
    void update() override;

    bool hasCheckedGameOver = false;
};

} // namespace fb::pinball
