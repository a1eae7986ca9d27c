#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/core.hpp"
#include "engine/input/handlers.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace fb::vuzu_va_dodev {

/// A monster to crush. It has a child for each skin, whose own first child is the figure, and one more after them.
class DrawEnemy : public Component, public ContactListener2D {
public:
    bool isInteracted = false;

    Template explodeParticles;
    Ref<Object> appearParticles;

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onCollisionEnter(const Collision2D& collision) override;

    void OnGameStarts();
    void OnNewEnemyUnlocked(int indexId);
    void OnGameCompletes() { idling_.stop(); }
    void playIdle();
    void die();

    Ref<Body2D> rb2D;
    Ref<Animator> _animator;
    bool firstTime = true;
    TaskHandle idling_;
};

/// Moves a platform back and forth.
class ElevatorScript : public Component {
public:
    void MoveForward() { run(MoveWithDelay(forwardDuration, speed)); }
    void MoveBackward() { run(MoveWithDelay(backwardDuration, -speed)); }
    /// Ends the reversals. The next physics step sets the platform moving again.
    void StopMovement();

    float speed = 1;
    float forwardDuration = 5;
    float backwardDuration = 5;
    bool isVerticalMovement = false;
    /// Takes a negative speed for the forward one.
    bool isHorizontalReverse = false;

private:
    void awake() override { rb = object().require<Body2D>(); }
    void start() override { MoveForward(); }
    void fixedUpdate() override;
    Routine MoveWithDelay(float duration, float movementSpeed);

    Ref<Body2D> rb;
};

/// A wheel that hangs in the air until the line is drawn, or one that is a moving platform.
class Wheel : public Component, public TouchHandler {
public:
    void ReleaseWheel();

    bool isMovingPlatform = false;
    bool isHangingInAir = true;
    bool isLineDrawComplete = false;
    Ref<Object> wheelHandIndicator;
    Ref<ElevatorScript> myElevatorScript;
    Ref<Body2D> rb2d;
    Ref<SpriteRenderer> spRenderer;

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onTouchClick() override { ReleaseWheel(); }
    void OnLineDrawComplete();
};

} // namespace fb::vuzu_va_dodev
