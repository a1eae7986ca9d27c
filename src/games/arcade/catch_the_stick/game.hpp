#pragma once

#include "engine/core/object.hpp"
#include "engine/physics2d/physics2d.hpp"

namespace fb {
class ParticleSystem;
class Text;
} // namespace fb

namespace fb::catch_the_stick {

inline constexpr const char* handTag = "Bullet";
inline constexpr const char* handLayer = "Hand";

class MoveHandsCatchTheStick;

/// Drops the sticks in random order, counts the catches and shows the result.
class CatchTheStickScripts : public Component {
public:
    void PlayCalledOnDrag();
    Routine StartDrop(float firstWait);
    void CanObjectCatched(Body2D& stick, bool canCatch);
    Routine WinAndStartGameAgain();
    void UpdateText();
    void ReplayFun();
    void NextFun();
    /// Leaves for Fruit Merge.
    void NextBtnFromGunFire();

    /// The sticks that still hang.
    std::vector<Ref<Body2D>> rblist;
    int CounterToCatch = 0;
    /// The level's target.
    int listOfInitialCount = 0;
    /// The level's index into the gravities and the waits.
    int listOfInitialCountToSpeedWise = 0;
    std::vector<int> LvlSizeCatchCount;
    std::vector<float> LvlWiseGravity;
    std::vector<float> LvlWiseWaitTime;
    /// The drops, and the result, have started.
    bool CanCalledOnce = false;
    bool CanWinBool = false;
    /// The hand is pressed, or lately was. A catch does not depend on it.
    bool CanCatch = false;
    std::string GameName;

    Ref<MoveHandsCatchTheStick> MoveHandsCatch;
    Ref<Object> OpenHand;
    Ref<Object> Closehand;
    Ref<Text> CounterCatchText;
    Ref<Text> CounterCatchTextGameOver;
    Ref<Text> resultTitle;
    std::vector<Ref<ParticleSystem>> Finalparticel;
    Ref<Object> ToturialText;
    Ref<Object> GameOver;
    Ref<Object> NextBtn;

private:
    void start() override;
    void dropStick();
    void finish();
    void report(const std::string& step) const;
    void reload(const char* raw);

    int level_ = 0;
    /// Unlike `CanWinBool`, the result's buttons do not clear this.
    bool finished_ = false;
};

/// The hand, which follows the finger and stays shut for a while after each catch.
class MoveHandsCatchTheStick : public Component {
public:
    void EndHandMovement();
    Routine CatchTimer();

    bool CanDrage = false;
    bool CanMoveHands = true;
    Ref<Object> OpenHand;
    Ref<Object> Closedhand;
    Ref<Object> RightTopLimint;
    Ref<Object> LeftBottomlimit;
    float catchDuration = 2;
    Vec3 initialPostion{0};
    Vec3 targetPosition{0};
    Ref<CatchTheStickScripts> catchTheStickScripts;

private:
    void start() override;
    void update() override;
    void setOpen(bool open);

    TaskHandle catchTimer_;
};

/// Watches for its stick to reach the hand.
class CatchStickTrigger : public Component {
public:
    bool PlayerInSight() const;

    Ref<CatchTheStickScripts> catchTheStickScripts;
    Ref<Body2D> rb;
    Ref<BoxCollider> collider;
    float range = 1;
    float colliderDistance = 0;
    LayerMask playerMask{Layer(handLayer)};
    /// Shrinks away as the hand comes free, so that a caught stick does not seem to hang in the air.
    Ref<Object> picture;

private:
    void update() override;
};

} // namespace fb::catch_the_stick
