#pragma once

#include "engine/core/object.hpp"

namespace fb {

class Animator;

/// Alternates a reward badge between two looks, through the int parameter "shoR" of its animator.
class RewardBadgeCycle : public Component {
public:
    /// Left empty, it becomes an animator on this object that rests at 1 and swells at 2.
    Ref<Animator> Anim;

    void StopCo();
    void RewardBack();
    void StartCoAgain();

protected:
    void startCycle();

private:
    virtual bool Canshow() const { return true; }
    void awake() override;
    Routine cycle();

    TaskHandle running;
};

/// Cycles for as long as something that it advertises is still locked.
class RewardedSwitching : public RewardBadgeCycle {
public:
    /// The objects whose names are the locks' keys.
    std::vector<Ref<Object>> Obj;

    bool Canshow() const override;

private:
    void start() override;
};

/// Cycles whenever it is enabled.
class RewardedSwitching2 : public RewardBadgeCycle {
    void onEnable() override;
};

} // namespace fb
