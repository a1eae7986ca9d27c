/*
 * Moves, turns and scales objects with tweens, and holds small helpers for the camera, buttons and
 * animators. Decorative motion loops forever on its own, while the movers are chains in which the
 * end of one tween sequence starts the next. Motion_Mover and the delayed animators wait for the
 * intro, so a level stands still until it is over. A mover may also switch a collider, and
 * DimWhileHarmless reads that collider to show whether touching it matters.
 */
#include "games/physics_puzzles/vudad_azaror/motion.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/screen.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/tween/tween.hpp"
#include "games/physics_puzzles/vudad_azaror/common.hpp"
#include "shell/camera/camera_shake.hpp"

namespace fb::vudad_azaror {

void ShakeCamera::OnShakeCamera(float shakeTime, float shakeIntensity) {
    // A new shake replaces one still running, as two would both be moving the same object.
    stopRoutines();
    run(joltAbout(object(), shakeTime, shakeIntensity));
}

void CameraScript::start() {
    for (const Ref<Canvas>& canvas : canvasScalers) {
        // Narrow screens get 0 and wide ones 1, while those between keep the value they were set
        // up with. For example, 9:20 is 0.45 and gets 0, 3:4 is 0.75 and gets 1, and 9:16 is about
        // 0.56 and is left alone.
        if (screen::aspect() <= 0.55f) canvas->match = 0;
        if (screen::aspect() > 0.7f) canvas->match = 1;
    }
}

void DelayScriptForZoomEffect::awake() {
    myAnimator = object().require<Animator>();
    // Done on waking, so that the animation does not show before start has arranged its release.
    myAnimator->setEnabled(false);
}

void DelayScriptForZoomEffect::start() {
    afterIntro(*this, callback(*this, &DelayScriptForZoomEffect::ActivateAnimator));
}

void WobbleEffect::onEnable() {
    // An item of the interface waits a second and wobbles on regardless of picking; one in the
    // level begins at once and listens for the pick.
    if (isUiItem) {
        after(1, &WobbleEffect::StartShaking);
    } else {
        events->OnItemPicked.subscribe(whileEnabled(*this), &WobbleEffect::StopWobble);
        StartShaking();
    }
}

void WobbleEffect::StartShaking() {
    startScale = object().scale();
    Shake();
}

// Three yoyo loops go up, down and up again, ending at 1.1 times the size after 0.6 seconds. The
// second tween returns to startScale and calls Shake again; without that return the next round
// would grow from 1.1 to 1.21.
void WobbleEffect::Shake() {
    wobbleTween = tween::scale(object(), object().scale() * 1.1f, 0.2f).ease(Ease::Linear).loops(3, Loop::Yoyo);
    wobbleTween.owner(*this).onComplete(
        [this] { tween::scale(object(), startScale, 0.3f).delay(delay).onComplete(*this, &WobbleEffect::Shake); });
}

// Each enabled axis gets an endless tween of its own, so axes can differ in time and looping. The
// goals are absolute local values and not offsets.
void Motion_Animations::start() {
    using Axis = Tween (*)(ObjectArg, float, float);
    const auto swing = [this](bool enabled, Axis axis, float end, float time, Ease ease, Loop loop) {
        if (enabled) axis(object(), end, time).ease(ease).loops(tween::forever, loop);
    };
    const Vec2 place = Ending_Move_Position;
    const Vec2 size = Ending_Animation_Scale;
    swing(isMove_Enable_X, tween::localMoveX, place.x, Animation_Time_Move_X, EaseType_Move_X, LoopType_Move_X);
    swing(isMove_Enable_Y, tween::localMoveY, place.y, Animation_Time_Move_Y, EaseType_Move_Y, LoopType_Move_Y);
    swing(isScale_Enable_X, tween::scaleX, size.x, Animation_Time_Scale_X, Ease::InOutSine, LoopType_Scale_X);
    swing(isScale_Enable_Y, tween::scaleY, size.y, Animation_Time_Scale_Y, Ease::InOutSine, LoopType_Scale_Y);

    const auto turn = [this](int axis, float time, Turn way, Loop loop) {
        // The other two angles are kept as they are, since the tween is given all three.
        Vec3 angles = object().localEuler();
        angles[axis] = Ending_Animation_Rotate[axis];
        tween::localRotate(object(), angles, time, way).ease(Ease::Linear).loops(tween::forever, loop);
    };
    if (isRotate_Enable_X) turn(0, Animation_Time_Rotate_X, Turn::Shortest, LoopType_Rotate_X);
    if (isRotate_Enable_Y) turn(1, Animation_Time_Rotate_Y, Turn::Shortest, LoopType_Rotate_Y);
    // A full turn is needed here because by the shortest way a goal of 360 degrees would mean no
    // movement.
    if (isRotate_Enable_Z) turn(2, Animation_Time_Rotate_Z, Turn::Full, LoopType_Rotate_Z);
}

void Motion_Animations::onDisable() {
    // Endless tweens do not finish by themselves, so they are ended here.
    tween::kill(object());
}

// Both axes are inserted by their own delay from the start, so they run side by side and the
// sequence ends with the later one. Delays of 0 and 0.5 with times of 1 end it at 1.5.
Sequence AxisMover::moveTo(Vec2 goal, Vec2 delays) {
    const Sequence both = tween::sequence(*this);
    if (isMove_Enable_X)
        both.insert(delays.x, tween::localMoveX(object(), goal.x, Animation_Time_Move_X).ease(EaseType_Move_X));
    if (isMove_Enable_Y)
        both.insert(delays.y, tween::localMoveY(object(), goal.y, Animation_Time_Move_Y).ease(EaseType_Move_Y));
    return both;
}

void Motion_Mover::start() {
    afterIntro(*this, callback(*this, &Motion_Mover::cycle));
}

void Motion_Mover::cycle() {
    if (!moves()) return;
    // The jump back to the start comes first, so the delay of each round is spent there.
    object().setLocalPosition(Starting_Move_Position);
    const Sequence crossing = moveTo(Ending_Move_Position, {DelayTime_X, DelayTime_Y});
    // The crossing repeats as long as StartAgain is false; when it is true, this one is the last.
    if (!StartAgain) crossing.onComplete(*this, &Motion_Mover::cycle);
}

void Motion_Mover_02::goOut() {
    if (!moves()) return;
    object().setLocalPosition(Starting_Move_Position);
    moveTo(Ending_Move_Position, {DelayTime_X_Starting, DelayTime_Y_Starting})
        .onComplete(*this, &Motion_Mover_02::comeBack);
}

void Motion_Mover_02::comeBack() {
    // The collider is on from the arrival at the far end, through the rest there, until the object
    // is home again.
    collider_On();
    moveTo(Starting_Move_Position, {DelayTime_X_Returning, DelayTime_Y_Returning}).onComplete([this] {
        collider_Off();
        goOut();
    });
}

void Motion_Mover_02::switchCollider(bool on) {
    Collider2D* collider = object().get<Collider2D>();
    // Movers without the flag, or without a collider, pass through here unchanged.
    if (isColliderOnOff && collider) collider->setEnabled(on);
}

void DimWhileHarmless::update() {
    constexpr float warningLength = 0.9f;
    constexpr float flickerPeriod = 0.3f;
    const bool harmful = object().require<Collider2D>().enabled();
    harmlessFor = harmful ? 0 : harmlessFor + clock::delta();
    // The flicker announces the danger. With a rest of 2 it begins after 1.1 harmless seconds,
    // bright for 0.15 of every 0.3; a rest under 0.9 makes it flicker from the beginning.
    const bool flickers = harmlessFor > rest - warningLength && repeat(harmlessFor, flickerPeriod) < flickerPeriod / 2;
    const float goal = harmful || flickers ? 1 : 0.35f;
    for (Renderer* renderer : object().allInChildren<Renderer>()) {
        // At 12 per second the change between 0.35 and 1 takes about 0.05 seconds, short enough to
        // be completed within half a flicker.
        renderer->color.a = moveTowards(renderer->color.a, goal, 12 * clock::delta());
    }
}

void ButtonClickScript::start() {
    uiImg = object().get<SpriteRenderer>();
}

void ButtonClickScript::UiButtonClick() {
    constexpr float length = 0.3f;
    // Clicks are ignored while the press is still being animated. OnClick follows only at its end,
    // 0.3 seconds later.
    if (std::exchange(clickAgain, true)) return;
    tween::punchScale(object(), -scaleDownValue, length, {.vibrato = 1})
        .unscaled()
        .onComplete(*this, &ButtonClickScript::InvokeMethod);
    if (!uiImg) return;
    tween::fade(uiImg, alphaDownValue, length).ease(Ease::OutBack).unscaled().onComplete([picture = uiImg] {
        tween::fade(picture, 1, length);
    });
}

void ButtonClickScript::InvokeMethod() {
    // Cleared before the call, so that OnClick finds the button ready for another click.
    clickAgain = false;
    OnClick();
}

void ButtonClickScript::onTouchUp() {
    // A touch acts at once and without animation, unless a click is already under way.
    if (!clickAgain) OnClick();
}

void AnimationEventReciever::ActivateNextBtnAnimator() {
    // Switches off its own animator and hands over to the next one, if one is set.
    object().require<Animator>().setEnabled(false);
    if (animatorToEnableAfterAnimationComplete) animatorToEnableAfterAnimationComplete->setEnabled(true);
}

} // namespace fb::vudad_azaror
