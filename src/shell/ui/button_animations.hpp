#pragma once

#include "engine/core/object.hpp"
#include "shell/forward.hpp"

namespace fb {

/// What the two button animators share: a panel's elements pop in one after another whenever it is shown.
/// An element may be any interface object, and fades together with its children.
class PopInAnimator : public Component {
public:
    std::vector<Ref<Object>> buttons;
    float duration = 0.5f;
    /// Between one element and the next.
    float delay = 0.1f;

protected:
    struct Element {
        Ref<Object> object;
        Ref<CanvasGroup> group;
        Vec3 scale;
        float alpha;
    };
    using Elements = std::vector<Element>;

    static Elements record(const std::vector<Ref<Object>>& objects);
    static void stopScaling(const Elements& elements);
    Routine popIn(Elements elements, float wait);
    Routine popOut(Elements elements, Action OnComplete);
};

/// Pops a panel's buttons in, and out again in reverse order.
class ButtonAnimator : public PopInAnimator {
public:
    void ClosePanel(Action OnComplete);

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    Elements elements_;
    TaskHandle animationRoutine;
};

/// Pops a panel's texts in, and its buttons a moment later.
class ButtonAnimatorwithAll : public PopInAnimator {
public:
    std::vector<Ref<Object>> text;

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    Elements images_;
    Elements texts_;
    TaskHandle animationRoutine;
    TaskHandle animationRoutinetext;
};

/// Pulses its object for as long as it stays active, to draw the eye to a button.
class HeartBeatAnimationEffect : public Component {
public:
    /// The peak scale, as a factor of the scale at rest.
    float intensity = 1.1f;
    float animSpeed = 1;
    /// Begins a second after each activation, instead of once at the start.
    bool canAtiveSomeTime = false;
    /// With `canAtiveSomeTime`, each activation first sets the scale to 0.9.
    bool CanScaleOne = false;

private:
    void onEnable() override;
    void start() override;
    void update() override;
    void startPlayAnim();
    Routine beat();
    Routine swell(Vec2 from, Vec2 to, float speed);

    bool animationFlag = false;
    Vec2 rest_{1};
    Vec2 peak_{1};
};

/// Punches the scale of its object's button at every click.
class PlayButtonAnimation : public Component {
public:
    void PlayAnim();

private:
    void start() override;
    void ShowComplete();

    bool _isScaleBack = false;
};

} // namespace fb
