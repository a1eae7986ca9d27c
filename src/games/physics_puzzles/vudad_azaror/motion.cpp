#include "games/physics_puzzles/vudad_azaror/motion.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/core/screen.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/tween/tween.hpp"
#include "games/physics_puzzles/vudad_azaror/common.hpp"

namespace fb::vudad_azaror {

void ShakeCamera::OnShakeCamera(float shakeTime, float shakeIntensity) {
    stopRoutines();
    run(shake(shakeTime, shakeIntensity));
}

Routine ShakeCamera::shake(float timeLeft, float intensity) {
    const Vec3 rest = object().position();
    for (; timeLeft > 0; timeLeft -= clock::delta()) {
        object().setPosition(rest + dice().insideSphere() * intensity);
        co_await nextFrame();
    }
    object().setPosition(rest);
}

void CameraScript::start() {
    for (const Ref<Canvas>& canvas : canvasScalers) {
        if (screen::aspect() <= 0.55f) canvas->match = 0;
        if (screen::aspect() > 0.7f) canvas->match = 1;
    }
}

void DelayScriptForZoomEffect::awake() {
    myAnimator = object().require<Animator>();
    myAnimator->setEnabled(false);
}

void DelayScriptForZoomEffect::start() {
    afterIntro(*this, callback(*this, &DelayScriptForZoomEffect::ActivateAnimator));
}

void VudadAzarorRotateFidget::start() {
    after(0.2f, &VudadAzarorRotateFidget::StartSpinner);
}

void VudadAzarorRotateFidget::update() {
    if (!startSpin) return;
    const float progress = clamp01(elapsedTime / duration);
    const float turn = lerp(initialSpeed, finalSpeed, progress) * clock::delta();
    object().setLocalAngle(fb::repeat(object().localAngle() + turn, 360));
    elapsedTime += clock::delta();
    if (progress < 1) return;
    if (repeat) {
        elapsedTime = 0;
    } else {
        setEnabled(false);
    }
}

void WobbleEffect::onEnable() {
    if (isUiItem) {
        after(1, &WobbleEffect::StartShaking);
    } else {
        events->OnItemPicked.subscribe(*this, &WobbleEffect::StopWobble);
        StartShaking();
    }
}

void WobbleEffect::StartShaking() {
    startScale = object().scale();
    Shake();
}

void WobbleEffect::Shake() {
    wobbleTween = tween::scale(object(), object().scale() * 1.1f, 0.2f).ease(Ease::Linear).loops(3, Loop::Yoyo);
    wobbleTween.owner(*this).onComplete(
        [this] { tween::scale(object(), startScale, 0.3f).delay(delay).onComplete(*this, &WobbleEffect::Shake); });
}

void Motion_Animations::start() {
    const auto repeat = [](const Channel& channel, const Tween& motion, Ease ease) {
        motion.ease(ease).loops(tween::forever, channel.loop);
    };
    if (Move_X.enabled) repeat(Move_X, tween::localMoveX(object(), Move_X.end, Move_X.time), Move_X.ease);
    if (Move_Y.enabled) repeat(Move_Y, tween::localMoveY(object(), Move_Y.end, Move_Y.time), Move_Y.ease);
    if (Scale_X.enabled) repeat(Scale_X, tween::scaleX(object(), Scale_X.end, Scale_X.time), Ease::InOutSine);
    if (Scale_Y.enabled) repeat(Scale_Y, tween::scaleY(object(), Scale_Y.end, Scale_Y.time), Ease::InOutSine);
    const std::array turns{Rotate_X, Rotate_Y, Rotate_Z};
    for (int axis = 0; axis < 3; ++axis) {
        const Channel& turn = turns[axis];
        if (!turn.enabled) continue;
        Vec3 angles = object().localEuler();
        angles[axis] = turn.end;
        repeat(turn, tween::localRotate(object(), angles, turn.time, axis == 2 ? Turn::Full : Turn::Shortest),
               Ease::Linear);
    }
}

void Motion_Animations::onDisable() {
    tween::kill(object());
}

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
    object().setLocalPosition(Starting_Move_Position);
    const Sequence crossing = moveTo(Ending_Move_Position, {DelayTime_X, DelayTime_Y});
    if (!StartAgain) crossing.onComplete(*this, &Motion_Mover::cycle);
}

void Motion_Mover_02::goOut() {
    if (!moves()) return;
    object().setLocalPosition(Starting_Move_Position);
    moveTo(Ending_Move_Position, {DelayTime_X_Starting, DelayTime_Y_Starting})
        .onComplete(*this, &Motion_Mover_02::comeBack);
}

void Motion_Mover_02::comeBack() {
    collider_On();
    moveTo(Starting_Move_Position, {DelayTime_X_Returning, DelayTime_Y_Returning}).onComplete([this] {
        collider_Off();
        goOut();
    });
}

void Motion_Mover_02::switchCollider(bool on) {
    Collider2D* collider = object().get<Collider2D>();
    if (isColliderOnOff && collider) collider->setEnabled(on);
}

void DimWhileHarmless::update() {
    const float goal = object().require<Collider2D>().enabled() ? 1 : 0.3f;
    for (Renderer* renderer : object().allInChildren<Renderer>()) {
        renderer->color.a = moveTowards(renderer->color.a, goal, 12 * clock::delta());
    }
}

void ButtonClickScript::start() {
    uiImg = object().get<SpriteRenderer>();
}

void ButtonClickScript::UiButtonClick() {
    constexpr float length = 0.3f;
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
    clickAgain = false;
    OnClick();
}

void ButtonClickScript::onTouchUp() {
    if (!clickAgain) OnClick();
}

void AnimationEventReciever::ActivateNextBtnAnimator() {
    object().require<Animator>().setEnabled(false);
    if (animatorToEnableAfterAnimationComplete) animatorToEnableAfterAnimationComplete->setEnabled(true);
}

} // namespace fb::vudad_azaror
