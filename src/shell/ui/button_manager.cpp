/*
 * Turns each replay button into a click sound and an interstitial request, which differ in what
 * covers the wait and what follows.
 */
#include "shell/ui/button_manager.hpp"

#include "shell/flow/game_hooks.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/util/feedback.hpp"

namespace fb {
namespace {

void replay(AdBreak mode, AfterAd then) {
    shell::click();
    GameManager::Instance->ShowInterStatialAds({.mode = mode, .then = then, .raw = "retry"});
}

} // namespace

void ButtonManager::ReplayFun() {
    replay(AdBreak::Countdown, AfterAd::Reload);
}

void ButtonManager::ReplayFunZozevAdu() {
    replay(AdBreak::LoadingScreen, AfterAd::Reload);
}

void ButtonManager::ReplayFunZozevAduRestartONCurrent() {
    replay(AdBreak::LoadingScreen, AfterAd::Continue);
    // The request says Continue rather than Reload because this hook restarts the stage.
    gameHooks->zozevAduRestartStage();
}

} // namespace fb
