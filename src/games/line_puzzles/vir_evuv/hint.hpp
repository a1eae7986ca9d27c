#pragma once

#include "engine/spline/splines.hpp"

namespace fb::vir_evuv {

/// Draws a path behind a hand that moves along it. The hand is the object's first child.
class HintIndicationScript : public Component {
public:
    void StartHint();
    /// Puts the hand back and hides the line.
    void StopHintFollowing();

    Ref<SplineFollower> splineFollower;
    Ref<SplineRenderer> splineRenderer;
    float moveSpeed = 3;
    SplineFollower::UpdateMode splineFollowerUpdateMethod = SplineFollower::UpdateMode::FixedStep;
    SplineFollower::Mode followMode = SplineFollower::Mode::Uniform;

private:
    void onEnable() override;
    void update() override;
    void onDisable() override { StopHintFollowing(); }

    bool isHintStarted = false;
};

/// Shows a level's solution when the hint is earned, until the next touch.
class HintController : public Component {
public:
    void ShowHint();
    void HideHint();

    Ref<HintIndicationScript> hintObject;
    /// Shown with the hint on level 1 only.
    Ref<Object> HintText;
    bool isHintShowing = false;

private:
    void onEnable() override;
    void onDisable() override;
    void setShowing(bool showing);
};

/// A hidden hint path. `unit` is one unit of the world in the parent's own.
HintIndicationScript& addHintPath(ObjectArg parent, const std::vector<Vec2>& points, float unit, int order);

} // namespace fb::vir_evuv
