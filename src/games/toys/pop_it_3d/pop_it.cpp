/*
 * Runs a toy whose bubbles sink under a touch and whose model turns over to be popped from its
 * other side. A touch animates one bubble and reports the pop to the controller, which plays a
 * sound and counts. A flip passes from the controller to the current model, which mirrors its
 * parts, has its bubbles swap state, and lowers the controller's flag when done.
 */
#include "games/toys/pop_it_3d/pop_it.hpp"

#include "engine/core/core.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "kit/choices.hpp"
#include "kit/swap_row.hpp"
#include "monetization/monetization.hpp"
#include "shell/audio/sound_manager.hpp"

namespace fb::pop_it_3d {
namespace {

constexpr float raised = 0;
constexpr float pressed = 100;
constexpr Color dimpleShade{0.74f, 0.7f, 0.8f};
constexpr int popsBeforeHint = 5;
const Vec3 modelPosition{0, 0.1016f, 0};
const Vec3 mirrorY{1, -1, 1};

} // namespace

void BlendShapeClick::RestPopit() {
    blendShapeIndex = skin->blendShapeIndex(pressedShape);
    canBlend = true;
}

void BlendShapeClick::onTouchDown() {
    // A press leaves `canBlend` set, so a second touch replays it; the old routine is stopped
    // first, or both would write the weight.
    press_.stop();
    if (!canBlend) return;
    press_ = run(AnimateBlendShape(raised, pressed, animationDuration));
    PopitTreeDGameController::Instance->PopShapeSoundPlay();
    CallingSwitchIndux = State::Down;
}

Routine BlendShapeClick::AnimateBlendShape(float start, float end, float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += clock::delta()) {
        setWeight(lerp(start, end, elapsed / duration));
        co_await nextFrame();
    }
    // The loop ends before `elapsed` reaches `duration`, so the exact end weight is set here.
    setWeight(end);
    co_await seconds(0.2f);
}

void BlendShapeClick::BlendBack() {
    // A bubble popped on one side stands up on the other, and an untouched one looks sunk there.
    // Untouched becomes Down with `canBlend` off; the next flip finds Down and raises it, ready to
    // pop.
    canBlend = CallingSwitchIndux == State::Down;
    setWeight(canBlend ? raised : pressed);
    CallingSwitchIndux = canBlend ? State::UpAfterFlip : State::Down;
}

void BlendShapeClick::setWeight(float weight) {
    skin->setBlendWeight(blendShapeIndex, weight);
    skin->material.color = lerp(colors::white, dimpleShade, weight / pressed);
}

Routine PopitThreeDRotate::RotateAndScaleCo() {
    for (const Ref<Object>& shadow : Shadow) {
        // The shadow turns with the body, so its height changes sign: -0.1 becomes 0.1, which is
        // below the model again after half a turn.
        shadow->setActive(false).setLocalPosition(shadow->localPosition() * mirrorY);
    }
    const Vec3 rest = RotateTrans->localPosition();
    tween::localMoveY(RotateTrans, rest.y + liftAmount, liftDuration).ease(Ease::OutSine);
    tween::rotate(RotateTrans, 180.f, rotateDuration).relative().ease(Ease::Linear);
    // With the default times, 0.12 s of a 0.25 s turn is about 86 degrees, so the mirroring below
    // happens nearly edge-on, where it hardly shows.
    co_await seconds(liftDuration);

    tween::localMove(RotateTrans, rest, liftDuration).ease(Ease::InSine);
    for (const Ref<Object>& part : ScaleTrans) part->setScale(part->scale() * mirrorY);
    for (const Ref<BlendShapeClick>& bubble : blendShapeClick) bubble->BlendBack();
    co_await seconds(0.05f);

    for (const Ref<Object>& shadow : Shadow) shadow->setActive(true);
    co_await seconds(rotateDuration);
    PopitTreeDGameController::Instance->CanRotateCaller = false;
}

void PopitTreeDGameController::start() {
    ChooseCurrentShape(kit::storedIndex(shapeKey, models.size()));
}

void PopitTreeDGameController::ChooseCurrentPopitShape(int shape) {
    SoundManager::Instance->PlayButtonClickSound();
    ChooseCurrentShape(shape);
    tween::scale(CurrentPopit, 1, 0.25f).from(0.8f).ease(Ease::OutBack);
    settings::setInt(shapeKey, shape);
    sendGameEvent(currentGameType(), "Shape" + std::to_string(shape));
}

void PopitTreeDGameController::ChooseCurrentShape(int shape) {
    // A flip ends with its model, and so would never clear the flag itself.
    if (CurrentPopit) CurrentPopit->setActive(false).destroy();
    CanRotateCaller = false;
    CurrentSelectedShape = shape;
    // One number picks both the model and its button, so the two lists must share an order; `at`
    // throws on a number outside them.
    CurrentPopit = instantiate(models.at(shape), modelPosition, noRotation, object());
    popitThreeDRotate = CurrentPopit->require<PopitThreeDRotate>();
    PosAndObject(*ButtonRect.at(shape));
}

void PopitTreeDGameController::PosAndObject(Object& button) {
    kit::swapWithHidden(ButtonRect, button);
}

void PopitTreeDGameController::RotateFunofShape() {
    if (CanRotateCaller) return;
    SoundManager::Instance->PlaySoundWithClip(RotateClip);
    CanRotateCaller = true;
    popitThreeDRotate->RotateAndScale();
    TapSound = 0;
    replayBtnTween.kill();
    // The pulse can be cut off in mid-swing, so the size is put back by hand.
    ReplayBtnTrans->setScale(1);
}

void PopitTreeDGameController::PopShapeSoundPlay() {
    SoundManager::Instance->PlaySoundWithClip(dice().pick(PopitClip));
    // Testing for equality starts the endless pulse on the fifth pop and not again on the sixth; a
    // flip resets the count.
    if (++TapSound != popsBeforeHint) return;
    replayBtnTween = tween::scale(ReplayBtnTrans, 1.2f, 0.5f).ease(Ease::InOutSine).loops(tween::forever, Loop::Yoyo);
}

} // namespace fb::pop_it_3d
