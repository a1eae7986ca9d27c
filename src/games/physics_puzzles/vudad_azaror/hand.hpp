#pragma once

#include "engine/particles/particle_system.hpp"
#include "engine/physics2d/body.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/handle.hpp"
#include "engine/ui/joystick.hpp"
#include "games/physics_puzzles/vudad_azaror/events.hpp"

namespace fb::vudad_azaror {

/// A part of the hand that takes input only while the level is being played.
class HandControl : public Component {
public:
    void IsGameStarted() { isGameStarted = true; }
    void OnLevelPaused(bool paused) { isPaused = paused; }
    void OnSceneLoaded() { isSceneLoaded = true; }

protected:
    void start() override;
    bool takesInput() const;

    bool isGameStarted = false;
    bool isPaused = false;
    bool isSceneLoaded = false;
    bool isItemPicked = false;
    bool isLevelComplete = false;
    bool isLevelFailed = false;
};

/// Moves the hand by as much as the finger travels, wherever that lands.
class HandMovement : public HandControl, public ContactListener2D {
public:
    void IsLevelFailed();
    void IsLevelComplete() { isLevelComplete = true; }
    void OnItemPicked() { isItemPicked = true; }
    void HandleDragSound();

private:
    void start() override;
    void update() override;
    void onCollisionExit(const Collision2D& collision) override;
    void halt();

    Ref<Body2D> rb;
    Vec2 initialPosition{0};
    /// From the hand to the finger. Empty for a finger that landed while the hand took no input.
    std::optional<Vec2> delta;
    bool dragSoundPlayed = false;
};

/// Turns the hand the way that the joystick points, and lets it breathe.
class HandRotation : public HandControl {
public:
    void IsItemPicked();
    void LevelComplete() { isLevelComplete = true; }
    void LevelFailed() { isLevelFailed = true; }
    void StartBreathing();
    void StopBreathing();

    float initialRotationOffset = 95;
    float speed = 20;

private:
    void start() override;
    void update() override;

    Ref<Joystick> joystick;
    Vec2 startScale{1};
};

/// Grabs the target when the finger lets go over it, and brings it back along the arm's bends.
class HandTargetGrabber : public Component, public ContactListener2D {
public:
    static inline Ref<HandTargetGrabber> instance;

    void GetHandSkin(Sprite open, Sprite closed, Color handShineColor);
    void OnItemPicked() { isItemPicked = true; }
    void OnLevelPaused(bool paused) { isPaused = paused; }
    void IsLevelComplete();
    void IsLevelFailed();
    void RollBack();
    void PickTheTargetItem(Action onComplete);
    void MoveHand();
    void PullBackRecursive(int currentIndex);
    void ShowGameCompletePanel();
    void SetLineRendererColor(Color color);
    void TriggerCameraTransition();
    void ResetCamera();
    void ShowShineParticleOnStart();

    Ref<Object> startingNode;
    Ref<Object> myRotatingHandTr;
    Ref<Object> targetObj;
    /// Of the pull-back, in units a second.
    float speed = 20;
    float transitionDuration = 1;
    bool isItemPicked = false;
    bool isLevelFailed = false;
    bool isLevelComplete = false;

private:
    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;
    void onCollisionEnter(const Collision2D& collision) override;
    void snapHome();
    Routine tourLevel();

    Ref<SpriteRenderer> myHandSpr;
    Ref<ParticleSystem> shineParticle;
    Sprite closedHandSprite;
    Ref<Object> tempTargetObj;
    bool detectedTarget = false;
    bool isMouseUp = false;
    bool isPaused = false;
    bool pullingComplete = false;
    Vec3 originalCameraPosition{0};
    float originalOrthoSize = 0;
};

} // namespace fb::vudad_azaror
