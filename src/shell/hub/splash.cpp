/*
 * Runs three splash screens, which share a bar filled frame by frame. The hub's splash waits for
 * the policy event, fills its bar, fades in two stages and ends in finish(), which reveals the hub
 * and closes the start-up window for app-open advertisements. A flag in the game manager outlives
 * the visit, so later visits reveal the hub in start() already. The two simpler splashes fill a
 * bar and load build scene 1.
 */
#include "shell/hub/splash.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/core.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"
#include "monetization/runtime.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/hub/game_selection.hpp"

namespace fb {
namespace {

constexpr float barDelay = 0.2f;

Routine fillBar(Ref<kit::Bar> bar, float duration) {
    for (float progress = 0; progress < 1;) {
        // Adds each frame's share of the duration: at 7 seconds, a frame of 0.07 seconds adds
        // 0.01. A duration of 0 or less fills the bar in one step, which also avoids dividing by
        // zero.
        progress = duration > 0 ? progress + clock::delta() / duration : 1;
        bar->setFillAmount(progress);
        co_await nextFrame();
    }
}

} // namespace

void SplashLoadingDummy::onEnable() {
    PrivacyPolicyPanel::OnPolicyAcceptedEvent::subscribe(*this, callback(*this, &SplashLoadingDummy::OnAccepted));
}

void SplashLoadingDummy::onDisable() {
    PrivacyPolicyPanel::OnPolicyAcceptedEvent::unsubscribe(*this);
}

void SplashLoadingDummy::start() {
    // Despite its name, the flag is true once a splash has begun to fade or was skipped in this
    // run.
    if (GameManager::Instance->isFirstTimeSplesh) showHub();
}

void SplashLoadingDummy::OnAccepted() {
    // skipOnceAccepted() polls this, so it works whether the policy is accepted before or after
    // the skip is asked for.
    accepted_ = true;
    run(load());
}

Routine SplashLoadingDummy::load() {
    co_await seconds(barDelay);
    FadeSpleshAnim->setEnabled(true);
    co_await fillBar(LoadingBar, LoadingDuration);
    Handle();
}

void SplashLoadingDummy::Handle() {
    // The activity test comes first, so that a call on an inactive object does not use up the
    // single fade.
    if (object().isActive() && !std::exchange(OnlyCalledOnce, true)) run(fadeOut());
}

Routine SplashLoadingDummy::fadeOut() {
    ScrollObject->setActive(true);
    FadeSpleshAnim->setTrigger("fade");
    GameManager::Instance->isFirstTimeSplesh = true;
    co_await seconds(firstFadeSeconds);

    FadeSpleshAnim2->setEnabled(true);
    for (const Ref<Object>& part : ObjectActive) part->setActive(true);
    co_await seconds(secondFadeSeconds);
    finish();
}

void SplashLoadingDummy::showHub() {
    // The hub's parts may be on already, from fadeOut() or an earlier call; setting the same
    // states again changes nothing, so finish() can call this on any visit.
    for (const Ref<Object>& part : ObjectActive) part->setActive(true);
    for (const Ref<Object>& part : {ScrollObject, HideObjectbaner, AppOpenStanby}) part->setActive(true);
    MyCanvauseGroup->interactable = true;
    MyCanvauseGroup->setAlpha(1);
    MyScrollrect->setEnabled(true);
    miniGameImage->setEnabled(true);
    SpleshObject->setActive(false);
    SpleshObject2->setActive(false);
    hubShown_ = true;
}

void SplashLoadingDummy::finish() {
    showHub();
    gameSlection->ShowAppOpenStandBy();
    Minigamestext->setActive(true);
    FadeSpleshAnim2->setEnabled(false);
    AdsManager::ShowAppOpenOnLoad(false);
}

void SplashLoadingDummy::skip(Action then) {
    run(skipOnceAccepted(std::move(then)));
}

Routine SplashLoadingDummy::skipOnceAccepted(Action then) {
    // The managers have started by the next frame.
    co_await nextFrame();
    while (!accepted_) co_await nextFrame();
    // Set here because this path goes to finish() without fadeOut(), which otherwise sets it.
    GameManager::Instance->isFirstTimeSplesh = true;
    finish();
    // Runs after finish(), so the action finds the hub shown and isHubShown() true.
    then();
}

void DummySplashLoading::onEnable() {
    PrivacyPolicyPanel::OnPolicyAcceptedEvent::subscribe(*this, callback(*this, &DummySplashLoading::LoadSplash));
}

void DummySplashLoading::onDisable() {
    PrivacyPolicyPanel::OnPolicyAcceptedEvent::unsubscribe(*this);
}

void DummySplashLoading::LoadSplash() {
    run(load());
}

Routine DummySplashLoading::load() {
    // With the default duration of 0 the bar is full at once and the scene loads a frame later.
    co_await fillBar(fillImage, loadingDuration);
    scenes::load(1);
}

void SplashScript::StartLoading() {
    loadingObj->setActive(true);
    // Both steps wait for the tween's completion, so the app-open window stays open while the bar
    // fills and closes just before the scene changes.
    tween::fill(loadingFill, 1, loadingTime).ease(Ease::Flash).onComplete([] {
        AdsManager::ShowAppOpenOnLoad(false);
        scenes::load(1);
    });
}

} // namespace fb
