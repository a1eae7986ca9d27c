#pragma once

#include "engine/animation/animator.hpp"
#include "engine/input/handlers.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "games/physics_puzzles/vudad_azaror/events.hpp"
#include "shell/effects/movers.hpp"

namespace fb::vudad_azaror {

class ShakeCamera : public Component {
public:
    static inline Ref<ShakeCamera> instance;

    /// Shakes about wherever the camera is now, in place of any shake that is running.
    void OnShakeCamera(float shakeTime, float shakeIntensity);

private:
    void awake() override { instance = *this; }
};

/// Fits canvases to the width of a narrow screen and to the height of a wide one.
class CameraScript : public Component {
public:
    std::vector<Ref<Canvas>> canvasScalers;

private:
    void start() override;
};

/// Holds the animator on its object back until the camera intro is over.
class DelayScriptForZoomEffect : public Component {
public:
    void ActivateAnimator() { myAnimator->setEnabled(true); }

private:
    void awake() override;
    void start() override;

    Ref<Animator> myAnimator;
};

/// Spins its object fast, and lets it run down.
class VudadAzarorRotateFidget : public RotateFidget {};

/// Draws the eye by a quick wobble every few seconds.
class WobbleEffect : public Component {
public:
    void StartShaking();
    void Shake();
    void StopWobble() { wobbleTween.kill(); }

    bool isUiItem = false;
    float delay = 2;

private:
    void onEnable() override;

    Vec2 startScale{1};
    Tween wobbleTween;
};

/// Endless motions, one for each channel that is enabled. They stop for good when the component is disabled.
class Motion_Animations : public Component {
public:
    bool isMove_Enable_X = false;
    bool isMove_Enable_Y = false;
    bool isScale_Enable_X = false;
    bool isScale_Enable_Y = false;
    bool isRotate_Enable_X = false;
    bool isRotate_Enable_Y = false;
    bool isRotate_Enable_Z = false;

    Vec2 Ending_Move_Position{0};
    Vec2 Ending_Animation_Scale{1};
    Vec3 Ending_Animation_Rotate{0};

    float Animation_Time_Move_X = 1;
    float Animation_Time_Move_Y = 1;
    float Animation_Time_Scale_X = 1;
    float Animation_Time_Scale_Y = 1;
    float Animation_Time_Rotate_X = 1;
    float Animation_Time_Rotate_Y = 1;
    float Animation_Time_Rotate_Z = 1;

    Loop LoopType_Move_X = Loop::Yoyo;
    Loop LoopType_Move_Y = Loop::Yoyo;
    Loop LoopType_Scale_X = Loop::Yoyo;
    Loop LoopType_Scale_Y = Loop::Yoyo;
    Loop LoopType_Rotate_X = Loop::Yoyo;
    Loop LoopType_Rotate_Y = Loop::Yoyo;
    Loop LoopType_Rotate_Z = Loop::Yoyo;

    Ease EaseType_Move_X = Ease::OutQuad;
    Ease EaseType_Move_Y = Ease::OutQuad;

private:
    void start() override;
    void onDisable() override;
};

/// What the two movers share: a way between two local positions, with its own timing on each axis.
class AxisMover : public Component {
public:
    bool isMove_Enable_X = false;
    bool isMove_Enable_Y = false;
    Vec2 Starting_Move_Position{0};
    Vec2 Ending_Move_Position{0};
    float Animation_Time_Move_X = 1;
    float Animation_Time_Move_Y = 1;
    Ease EaseType_Move_X = Ease::OutQuad;
    Ease EaseType_Move_Y = Ease::OutQuad;

protected:
    bool moves() const { return isMove_Enable_X || isMove_Enable_Y; }
    /// Ends when both axes have arrived.
    Sequence moveTo(Vec2 goal, Vec2 delays);
};

/// Crosses from its start to its end, again and again.
class Motion_Mover : public AxisMover {
public:
    float DelayTime_X = 0;
    float DelayTime_Y = 0;
    /// When set, it moves only once.
    bool StartAgain = false;

private:
    void start() override;
    void cycle();
};

/// Goes out and comes back for ever. It can be solid from its arrival until it is home again.
class Motion_Mover_02 : public AxisMover {
public:
    void collider_On() { switchCollider(true); }
    void collider_Off() { switchCollider(false); }

    float DelayTime_X_Starting = 0;
    float DelayTime_Y_Starting = 0;
    float DelayTime_X_Returning = 0;
    float DelayTime_Y_Returning = 0;
    bool isColliderOnOff = false;

private:
    void start() override { goOut(); }
    void goOut();
    void comeBack();
    void switchCollider(bool on);
};

/// Dims the renderers below its object while its collider is off, and flickers them just before it comes on again.
class DimWhileHarmless : public Component {
public:
    /// Seconds for which the collider stays off.
    float rest = 0;

private:
    void update() override;

    float harmlessFor = 0;
};

/// The press of a button that is a sprite: a punch and a fade, and then its click.
class ButtonClickScript : public Component, public TouchHandler {
public:
    void UiButtonClick();
    void InvokeMethod();

    Event<> OnClick;
    float scaleDownValue = 0.2f;
    float alphaDownValue = 0.8f;

private:
    void start() override;
    void onTouchUp() override;

    Ref<SpriteRenderer> uiImg;
    bool clickAgain = false;
};

/// Hands over from the animator on its object to another, at an animation's event.
class AnimationEventReciever : public Component {
public:
    void ActivateNextBtnAnimator();

    Ref<Animator> animatorToEnableAfterAnimationComplete;
};

} // namespace fb::vudad_azaror
