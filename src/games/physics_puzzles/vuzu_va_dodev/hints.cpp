/*
 * Runs the level's hint and the steps of the tutorial panels. The hint controller listens for the
 * game manager's show and hide events. A show starts one routine that moves the hand along the
 * dots, pass after pass, until its repeats run out or a hide stops it. The tutorial script holds a
 * shared dialogue flag up while its panel is open, then lowers it and fires the show event, so the
 * panel leads into the hint.
 */
#include "games/physics_puzzles/vuzu_va_dodev/hints.hpp"

#include "engine/tween/tween.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/game_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/hud.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/sound_manager.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vuzu_va_dodev {

void DrawHintController::awake() {
    // The dots are copied once, so children added to the parent later are not part of the path.
    // Without a parent the list stays as it was set from outside.
    if (parentTransform) childTransforms.assign(parentTransform->children().begin(), parentTransform->children().end());
}

void DrawHintController::onEnable() {
    // A level without dots or a hand never subscribes, so the methods below can use both without
    // testing them.
    if (childTransforms.empty() || !handTransform) return;
    DrawGameManager::OnHintShowCalled->subscribe(*this, &DrawHintController::ShowHintObject);
    DrawGameManager::OnHintHideCalled->subscribe(*this, &DrawHintController::HideHintObject);
}

void DrawHintController::onDisable() {
    DrawGameManager::OnHintShowCalled->unsubscribe(*this);
    DrawGameManager::OnHintHideCalled->unsubscribe(*this);
}

void DrawHintController::start() {
    if (childTransforms.empty() || !handTransform) return;
    if (isWheelTapLevel) maxHintRepeatCount = 1;
    returnHand();
}

void DrawHintController::ShowHintObject() {
    // A second show during a running hint does nothing; otherwise two routines would move the same
    // hand.
    if (std::exchange(isHintShowing, true)) return;
    returnHand();
    setShown(true);
    hideDots();
    if (!stopHintPermanent) run(display());
}

void DrawHintController::HideHintObject(bool IsLastTimeHide) {
    if (IsLastTimeHide) stopHintPermanent = true;
    isHintShowing = false;
    stopRoutines();
    setShown(false);
}

void DrawHintController::returnHand() {
    handTransform->setPosition(childTransforms.at(currentIndex)->position());
}

void DrawHintController::hideDots() {
    for (const Ref<Object>& dot : childTransforms) dot->setActive(false);
}

void DrawHintController::setShown(bool shown) {
    parentTransform->setActive(shown);
    handTransform->setActive(shown);
}

Routine DrawHintController::display() {
    // On a wheel level the passes go on until a hide stops them; elsewhere they end after
    // `maxHintRepeatCount`.
    for (cycleCount = 0; isWheelTapLevel || cycleCount < maxHintRepeatCount; ++cycleCount) {
        co_await pass();
        co_await seconds(isWheelTapLevel ? 1.5f : 0.5f);
        hideDots();
    }
    // False leaves the permanent flag alone, so the hint can be called up again.
    HideHintObject(false);
}

Routine DrawHintController::pass() {
    // Progress is measured from the clock and not summed per frame, so a pass lasts
    // `cycleDuration` seconds at any frame rate.
    const double startTime = clock::now();
    const int count = static_cast<int>(childTransforms.size());
    returnHand();
    for (float progress = 0; progress < cycleDuration;) {
        // With 5 dots and progress 0.6, `along` is 2.4 and `next` is 3: the hand stands 0.4 of the
        // way from dot 2 to dot 3, and dots 0 to 2 are uncovered.
        const float along = progress * static_cast<float>(count - 1);
        const int next = (static_cast<int>(along) + 1) % count;
        // With a single dot the remainder makes `next` 0, and this test keeps the index below from
        // becoming -1.
        if (next >= 1) {
            const Vec3 from = childTransforms[next - 1]->position();
            handTransform->setPosition(lerp(from, childTransforms[next]->position(), repeat(along, 1)));
            // A slow frame carries the hand past several dots.
            for (int i = 0; i < next; ++i) childTransforms[i]->setActive(true);
        }
        co_await nextFrame();
        progress = static_cast<float>(clock::now() - startTime) / cycleDuration;
    }
}

void AnimationEventScript::onEnable() {
    AppConstants->IsDialogueOpened = true;
}

void AnimationEventScript::blinkHintButton() {
    tween::sequence(hintBtnTr)
        .append(tween::color(hintBtnTr, {0.5f, 0.5f, 0.5f, 1}, 0.5f))
        .append(tween::color(hintBtnTr, colors::white, 0.5f));
}

void AnimationEventScript::ShowHint() {
    blinkHintButton();
    playSound(&Sfx::hintShownSound);
    after(0.8f, [this] {
        // The flag goes down before the event, so the dialogue no longer counts as open when the
        // hint appears. The panel itself stays for one more second.
        AppConstants->IsDialogueOpened = false;
        (*DrawGameManager::OnHintShowCalled)();
        after(1, callback(object(), &Object::setActive, false));
    });
}

void AnimationEventScript::CloseSkinPanel() {
    blinkHintButton();
    skinPanelAnimator->setTrigger("CloseAnim");
}

void AnimationEventScript::OpenSkinSelectionStore() {
    DrawUiManager::Instance().OpenShopPanel();
    object().setActive(false);
}

void HintUnlockedPanel::MoveHintImgToHintPlace() {
    tween::move(hintBtnPlaceholderImg, hintBtnTargetPosition->position(), 2);
}

void IdolScreenHint::onEnable() {
    AppConstants->isLevelFailedOnce = false;
}

} // namespace fb::vuzu_va_dodev
