// The game manager's requests: an interstitial if one is due, and then whatever was to follow it.
#include "engine/core/core.hpp"
#include "engine/ui/ui.hpp"
#include "monetization/monetization.hpp"
#include "shell/flow/game_hooks.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/flow/scene_names.hpp"
#include "shell/packs/play_assets_delivery_manager.hpp"

namespace fb {
namespace {

namespace Ads = MonetizationServices::Ads;

constexpr int nothingPending = 0;
constexpr int requestPending = 1;
// Makes `finishPending` call the game's hook instead of completing the ad request.
constexpr int virEvuvLevelPending = 3;
constexpr int countdownStart = 3;
constexpr float countdownStep = 0.7f;

} // namespace

void GameManager::ShowInterStatialAds(SwitchRequest request) {
    // Missing values are filled in now, from the scene that made the request, so that later steps
    // need not look them up again.
    if (!request.placement) request.placement = nameOf(currentGameType());
    if (!request.buildIndex) request.buildIndex = scenes::activeIndex();
    request_ = std::move(request);
    // Rearms `HandleAfterAdCompletion`, which acts once per request.
    CalledOnlyOnce = false;
    switchRoutine_ = run(pakkaAdd ? runForcedInterstitial() : runSwitch());
}

void GameManager::ShowInterStatialAds(int InterCallingIndux, int CallingAferInter, std::string RawDataStr,
                                      std::string_view, int buildIndux, int, std::string EventPlacementName,
                                      int LoadFromSarver) {
    // The unnamed arguments are ignored. Placement and build index are passed as given, so the
    // other overload's defaults do not replace them.
    ShowInterStatialAds({.mode = AdBreak{InterCallingIndux},
                         .then = AfterAd{CallingAferInter},
                         .raw = std::move(RawDataStr),
                         .placement = std::move(EventPlacementName),
                         .buildIndex = buildIndux,
                         .source = SceneSource{LoadFromSarver}});
}

bool GameManager::ShouldShowAd(int) const {
    return AdsTimerAndCallBack::Instance->ShouldShowAd(currentGameType());
}

Routine GameManager::runSwitch() {
    const AdBreak mode = request_.mode;
    const bool adIsDue = ShouldShowAd() && Ads::HasInterstitialFixed();
    if (adIsDue) AdsTimerAndCallBack::Instance->SetInterstitialFirstAdsWatchedStatus(currentGameType());
    // Relies on the order of `AdBreak`: a mode after `Bare` ends here, with no interstitial and no
    // follow-up.
    if (mode > AdBreak::Bare) co_return;

    if (adIsDue) resetIdleCount();
    if (mode == AdBreak::LoadingScene) {
        // This mode requests no interstitial itself and leaves `HandleAfterAdCompletion` uncalled;
        // the request ends with the load of the loading scene.
        if (!adIsDue) CanMrec = true;
        scenes::load(shell::loadingScene);
        co_return;
    }
    if (adIsDue) co_await runBreak(mode);
    // Reached when no ad was due or when the waits ran out. If the ad's own callback came first,
    // it has already stopped this routine.
    HandleAfterAdCompletion();
}

// The waits after the interstitial only matter when it never reports that it has closed.
Routine GameManager::runBreak(AdBreak mode) {
    StopPlay = true;
    // Shows no cover and leaves the big banner alone, unlike the modes below.
    if (mode == AdBreak::Bare) {
        requestInterstitial();
        co_await seconds(1.5f);
        co_return;
    }

    if (mode == AdBreak::LoadingScreen) {
        LoadingScreen->setActive(true);
    } else {
        ShowTimerOnCoffie();
        LoadingWhenAds->setActive(true);
        co_await seconds(mode == AdBreak::Countdown ? 1.5f : 2);
    }
    makeRoomForInterstitial();
    requestInterstitial();
    if (mode == AdBreak::Countdown) {
        // At normal time scale this is 2 seconds after the countdown began, while it still shows
        // 1, as 0 would come at 3 × 0.7 = 2.1 seconds. The text is therefore set to 0 by hand
        // before the cover goes.
        co_await seconds(0.5f);
        ShowTimerOnCoffieToZero();
        LoadingWhenAds->setActive(false);
        StopPlay = false;
    }
    co_await seconds(1);
}

Routine GameManager::runForcedInterstitial() {
    // Asks only whether an ad is ready, not whether one is due; with none ready the follow-up runs
    // at once.
    if (Ads::HasInterstitialFixed()) {
        resetIdleCount();
        requestInterstitial();
        co_await seconds(0.5f);
        LoadingScreen->setActive(false);
        co_await seconds(1);
    }
    HandleAfterAdCompletion();
}

void GameManager::makeRoomForInterstitial() {
    // Clearing the flag in the same step means the banner is hidden once, not at every request.
    if (std::exchange(CanBigBannerShow, false)) Ads::HideMrec();
}

void GameManager::requestInterstitial() {
    // Set before the ad shows, so that the app's return from a pause can complete the request
    // through `finishPending`.
    ISShortLoadingCofie = requestPending;
    AdjustTrackingManager->notePlacement(request_.raw);
    Ads::ShowInterstitial(request_.placement.value_or(nameOf(currentGameType())),
                          callback(*this, &GameManager::HandleAfterAdCompletion));
}

void GameManager::ShowTimerOnCoffie() {
    // Stops an earlier countdown first, or two routines would write to the same text.
    countdown_.stop();
    countdown_ = run(countDown());
}

Routine GameManager::countDown() {
    for (int number = countdownStart; number >= 0; --number) {
        CoffeTxt->setText(std::to_string(number));
        co_await realSeconds(countdownStep);
    }
}

void GameManager::ShowTimerOnCoffieToZero() {
    countdown_.stop();
    CoffeTxt->setText("0");
}

void GameManager::HideAdsLoadingAds() {
    LoadingScreen->setActive(false);
    LoadingWhenAds->setActive(false);
}

void GameManager::HandleAfterAdCompletion() {
    // The ad's callback, the end of the waits and the app's resume can each lead here for one
    // request. The first one does the work and the rest return.
    if (std::exchange(CalledOnlyOnce, true)) return;
    // Stops the waiting routine, so that its remaining steps do not touch the screens once the
    // next scene is on its way.
    switchRoutine_.stop();
    ShowTimerOnCoffieToZero();
    HideAdsLoadingAds();
    StopPlay = false;
    resetIdleCount();

    const AfterAd then = request_.then;
    if (then == AfterAd::LoadScene) loadTarget();
    if (then == AfterAd::Reload) scenes::load(request_.buildIndex.value_or(scenes::activeIndex()));
    if (then == AfterAd::ZozevAduNextStage) gameHooks->zozevAduNextStage();
    // Any other follow-up still loads a scene whose name was left in `LoadSceneName`, after its
    // own action.
    if (then != AfterAd::LoadScene && !LoadSceneName.empty()) scenes::load(LoadSceneName);
    // Cleared so that the next request does not inherit this target.
    LoadSceneName.clear();
}

void GameManager::loadTarget() {
    if (request_.source == SceneSource::VeveviZoreziLevel) {
        PlayAssetsDeliveryManager::Instance->LoadDaRoroduLevelCaller(LoadSceneName);
    } else if (request_.source == SceneSource::FruitMergePack) {
        run(loadFruitMerge(LoadSceneName));
    } else {
        shell::loadOrGoHome(LoadSceneName);
    }
}

// Takes the name by value because `LoadSceneName` is cleared while this routine may still be
// waiting for the pack.
Routine GameManager::loadFruitMerge(std::string builtInScene) {
    const auto load = [builtInScene](bool found, const std::string& path) {
        // Falls back twice: a pack that is absent or will not load gives the built-in scene, and
        // failing that the hub.
        if (!found || !scenes::loadAsync(path)) shell::loadOrGoHome(builtInScene);
    };
    co_await PlayAssetsDeliveryManager::Instance->TryGetPADScenePath("fruitmerg", load);
}

void GameManager::onPauseChanged(bool paused) {
    if (paused) return;
    if (ISShortLoadingCofie == requestPending || ISShortLoadingCofie == virEvuvLevelPending) {
        // Passes the pending value along with the queued call, so the work is chosen by what was
        // pending at the resume.
        ThreadDispatcher::Enqueue(callback(*this, &GameManager::finishPending, ISShortLoadingCofie));
    }
    if (AppConstants->CanHideLoadingAfterInter) ShowDummyLoading(false);
    if (CanBannerShowOnSplesh) HideMrecOnLoading(true, 0.1f);
}

void GameManager::finishPending(int work) {
    // Cleared before the work runs, so that anything the work marks as pending is not wiped
    // afterwards.
    ISShortLoadingCofie = nothingPending;
    if (work == requestPending) {
        HandleAfterAdCompletion();
    } else {
        gameHooks->virEvuvNextLevel();
    }
}

} // namespace fb
