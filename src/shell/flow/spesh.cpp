/*
 * Fills the loading bar over 0.7 seconds while deciding about advertisements, then asks the game
 * manager to go on. start() launches decide(), which takes one of three routes by the settings in
 * AppConstants: no advertisement, a medium rectangle shown during the bar, or a decision once the
 * bar is full. Each route waits out the bar and returns to decide(), which completes the request.
 * onDisable() winds up the banner and the rectangle, going by showedMrec_ and a flag that
 * showInterstitial() leaves in the game manager.
 */
#include "shell/flow/spesh.hpp"

#include "engine/tween/tween.hpp"
#include "monetization/monetization.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/flow/scene_names.hpp"

namespace fb {
namespace {

namespace Ads = MonetizationServices::Ads;

constexpr float barSeconds = 0.7f;
// How long decide() is held up after an interstitial is requested, before it completes the request
// whether or not the callback has come.
constexpr float interstitialPatience = 0.5f;
constexpr float bannerDelay = 0.1f;
constexpr float delayAfterInterstitial = 1.3f;

bool holdsBannerBack() {
    return AppConstants->CanbannerHideOnLoading || AppConstants->CanbannerHideOnLoadingOnlyViolation ||
           AppConstants->CanBannerHideOnLoadingOnInterShow;
}

} // namespace

void Spesh::start() {
    const bool forZozevAdu = GameManager::Instance->CurrentgameName == "ZozevAdu";
    ZozevAduSelection->setActive(forZozevAdu);
    OtherSelection->setActive(!forZozevAdu);
    // Both tweens are linear and equally long, so the effect keeps pace with the bar: at 0.35
    // seconds the fill is 0.5.
    tween::fill(forZozevAdu ? filImageKnife : filImage, 1, barSeconds).from(0).ease(Ease::Linear);
    if (forZozevAdu) tween::localMoveX(ParticleMove, effectEndX, barSeconds).ease(Ease::Linear);
    run(decide());
}

void Spesh::LoadSeneOnLoadingScreen() {
    GameManager::Instance->HandleAfterAdCompletion();
}

Routine Spesh::decide() {
    if (holdsBannerBack()) GameManager::Instance->CanBannerShowOnSplesh = true;
    if (!AppConstants->TimersResetAllGame) {
        co_await seconds(barSeconds);
    } else if (AppConstants->CanBigBannerAppeareOnloadingBeforeInter) {
        co_await decideBehindMrec();
    } else {
        co_await decideAfterBar();
    }
    LoadSeneOnLoadingScreen();
}

Routine Spesh::decideBehindMrec() {
    showMrec();
    co_await seconds(barSeconds);
    // Readiness is asked after the bar here, so an interstitial that loads meanwhile still counts.
    // Without one the rectangle stays up until onDisable().
    if (!Ads::HasInterstitialFixed() || !GameManager::Instance->ShouldShowAd()) co_return;
    Ads::HideMrec();
    co_await showInterstitial();
}

Routine Spesh::decideAfterBar() {
    // Readiness is sampled before the bar, so an interstitial that arrives during those 0.7
    // seconds is passed over.
    const bool wasReady = Ads::HasInterstitialFixed();
    co_await seconds(barSeconds);
    if (wasReady && GameManager::Instance->ShouldShowAd()) {
        if (AppConstants->CanbannerHideOnLoadingOnlyViolation) Ads::HideBanner();
        co_await showInterstitial();
        co_return;
    }
    if (AppConstants->CanbannerHideOnLoading) Ads::HideBanner();
    if (AppConstants->CanMrecOnLoadignScreen) showMrec();
}

void Spesh::showMrec() {
    if (!GameManager::Instance->CanMrec) return;
    showedMrec_ = true;
    Ads::ShowMrec(BannerPosition::Center);
}

Routine Spesh::showInterstitial() {
    if (AppConstants->CanBannerHideOnLoadingOnInterShow) Ads::HideBanner();
    AdsTimerAndCallBack::Instance->SetInterstitialFirstAdsWatchedStatus(currentGameType());
    GameManager::Instance->CanBannerShowOnSpleshPreWithNoInter = true;
    if (AppConstants->CanHideLoadingAfterInter) {
        GameManager::Instance->ShowDummyLoading(true);
        LoadSeneOnLoadingScreen();
    }
    AdjustTrackingManager->notePlacement(shell::loadingScene);
    Ads::ShowInterstitial(shell::loadingScene, callback(*this, &Spesh::LoadSeneOnLoadingScreen));
    co_await seconds(interstitialPatience);
}

void Spesh::onDisable() {
    const Ref<GameManager> manager = GameManager::Instance;
    if (!manager) return;
    if (holdsBannerBack()) {
        const bool askedForInterstitial = manager->CanBannerShowOnSpleshPreWithNoInter;
        // Passes false and 1.3 seconds after a requested interstitial, true and 0.1 seconds
        // otherwise.
        manager->HideMrecOnLoading(!askedForInterstitial, askedForInterstitial ? delayAfterInterstitial : bannerDelay);
    }
    // An interstitial that fails to show brings no return to the foreground, which is what usually lifts the cover.
    if (AppConstants->CanHideLoadingAfterInter) {
        // The manager runs this delay, since this component is already being disabled.
        manager->after(delayAfterInterstitial, callback(manager, &GameManager::ShowDummyLoading, false));
    }
    if (showedMrec_) {
        Ads::HideMrec();
        manager->HideMrec();
    }
}

} // namespace fb
