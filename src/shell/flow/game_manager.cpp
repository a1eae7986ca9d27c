/*
 * Keeps the run's shared state and answers the advertising side. The first manager to wake becomes
 * `Instance` and subscribes to the monetization link, whose events set the flags and lists that
 * the hub and overlay read. A ticker counts idle seconds towards the idle panel, and touches set
 * the count back. Rewards, the banner's return after loading and the remote settings are handled
 * here too.
 */
#include "shell/flow/game_manager.hpp"

#include "engine/core/core.hpp"
#include "engine/input/claims.hpp"
#include "monetization/app/shell_link.hpp"
#include "monetization/monetization.hpp"
#include "shell/audio/sound_manager.hpp"
#include "shell/flow/game_ui_controller.hpp"
#include "shell/flow/scene_names.hpp"
#include "shell/hub/game_selection.hpp"
#include "shell/util/helpers.hpp"

namespace fb {
namespace {

constexpr float lateMrecDelay = 0.7f;
constexpr std::array dedivEridThemes{"Easy", "Medium", "Hard", "ThemeMode"};

// A panel that is not assigned counts as hidden.
bool isShowing(const Ref<Object>& panel) {
    return panel && panel->activeSelf();
}

} // namespace

void GameManager::awake() {
    // A second manager stops here, without subscriptions, so no event is answered twice.
    if (Instance) return;
    Instance = this;
    lifecycle::pauseChanged->subscribe(*this, &GameManager::onPauseChanged);
    answerMonetization();
}

void GameManager::answerMonetization() {
    monetization::ShellLink& link = *monetization::shellLink;
    link.rewardRequested.subscribe(*this, &GameManager::ShowRewarded);
    link.hideMrecLater.subscribe(*this, &GameManager::HideMrec);
    link.bigBannerShown.subscribe(*this, [this] { CanBigBannerShow = true; });
    link.panelOpenChanged.subscribe(*this, [this](bool open) { CanPanalOn = open; });
    // These two are plain functions and not subscriptions tied to this component, so they look the
    // manager up through `Instance` at each call and answer false when there is none.
    link.isBannerHeldBack = [] { return Instance && Instance->CanBannerShowOnSplesh; };
    link.canShowMrec = [] { return Instance && Instance->CanMrec; };

    link.remoteSettingsArrived.subscribe(*this, &GameManager::InitializedAbTest);
    link.hubVisibilityArrived.subscribe(*this, [this](const std::vector<bool>& shown) { HirarchyInduxOn = shown; });
    link.hubOrderArrived.subscribe(*this, [this](const std::vector<int>& order) {
        // The order is stored even when no hub is present; a hub that is already there is
        // rearranged at once.
        HirarchyIndux = order;
        if (GameSelection* hub = GameSelection::find()) hub->UpdateSiblingIndux();
    });
    link.sequenceNamesChanged.subscribe(*this, [this](const monetization::SequenceNames& names) {
        SquenceName = names.dedivErid;
        ZozevAduSequenceName = names.zozevAdu;
        DarErerevSequenceName = names.veveviZorezi;
    });
}

void GameManager::start() {
    CaLLERCo();
    SceneName = scenes::activeName();
    InsectPlayModeIndux = 0;
    InsectCurrentlvlPizza = 0;
    InsectCurrentlvlSimple = 0;
}

void GameManager::update() {
    // A finger on a panel or an advertisement is the player's too, and keeps the idle panel away.
    CheckNoFingerTouchOnScreen = !input::allTouches().empty();
    if (CheckNoFingerTouchOnScreen) resetIdleCount();
}

void GameManager::CaLLERCo() {
    resetIdleCount();
    // The old ticker has to stop first, or two of them would raise the same count and the panel
    // would come too early.
    idleTicker_.stop();
    idleTicker_ = run(tickIdle());
}

Routine GameManager::tickIdle() {
    while (true) {
        co_await realSeconds(1);
        // When another panel blocks the idle one, the count is not reset. It stays at or above the
        // limit, so the attempt is repeated at each tick until the panel can open or a touch
        // resets the count.
        if (++TimmerofIdleMrecCount >= AppConstants->ShowMrecIdleRate) ShowMrecIdlePanal();
    }
}

void GameManager::ShowMrecIdlePanal() {
    const GameUiController& overlay = *GameUiController::Ins;
    const std::array rivals{MrecIdlePanal,  DummyLoading,        LoadingScreen,
                            LoadingWhenAds, overlay.RateUsPanal, overlay.ExitPanal};
    // The idle panel is among the rivals itself, so it is not opened twice.
    if (AppConstants->IsMrectNotShwoing || std::ranges::any_of(rivals, isShowing)) return;
    resetIdleCount();
    MrecIdlePanal->setActive(true);
}

void GameManager::DisableMrecIdlePanal() {
    resetIdleCount();
    MrecIdlePanal->setActive(false);
}

void GameManager::ShowRewarded(const std::string& Placemnt, Ref<RewardedVideoAdCaller> rewardedVideoAd,
                               const std::string& PlacementOFRawData) {
    // Stored before the advertisement is requested, because `ClaiRewardCallerFun` gets no argument
    // and finds the lock here. A newer request replaces it.
    pendingLock_ = rewardedVideoAd;
    AdjustTrackingManager->notePlacement(PlacementOFRawData);
    MonetizationServices::Ads::ShowRewarded(callback(*this, &GameManager::ClaiRewardCallerFun),
                                            Placemnt.empty() ? "RewardedAd" : Placemnt);
}

void GameManager::ClaiRewardCallerFun() {
    resetIdleCount();
    // A failure while opening the lock is logged and goes no further, so it does not reach the
    // caller of this callback.
    try {
        pendingLock_->VideoWatches();
    } catch (const std::exception& failure) {
        log::warning("A reward could not be handed over: {}", failure.what());
    }
}

void GameManager::HideMrec() {
    after(lateMrecDelay, &GameManager::HideMrecFun);
}

void GameManager::HideMrecFun() {
    MonetizationServices::Ads::HideMrec();
}

void GameManager::ShowDummyLoading(bool Show) {
    DummyLoading->setActive(Show);
}

void GameManager::HideMrecOnLoading(bool canPauseCHeck, float timerToCalled) {
    HelperFunctions::Invoke(*this, callback(*this, &GameManager::HideShowBannerFunOnLoading, canPauseCHeck),
                            timerToCalled);
}

void GameManager::HideShowBannerFunOnLoading(bool canPauseCHeck) {
    // The flag is cleared just below, so of several delayed calls without `canPauseCHeck` the
    // first does the work and the later ones return here. `showBannerIfAllowed` reads the same
    // flag, so games can show the banner from then on.
    if (!canPauseCHeck && !CanBannerShowOnSplesh) return;
    CanBannerShowOnSplesh = false;
    CanBannerShowOnSpleshPreWithNoInter = false;
    if (!canPauseCHeck && AppConstants->CanHideLoadingAfterInter) ShowDummyLoading(false);
    MonetizationServices::Ads::ShowBanner();
}

void GameManager::InitializedAbTest() {
    const int theme = AppConstants->Theme;
    // The setting counts from 1: 1 gives "Easy" and 4 gives "ThemeMode". A number outside 1 to 4
    // leaves the theme as it was.
    if (theme >= 1 && theme <= std::ssize(dedivEridThemes)) ThemeName = dedivEridThemes[theme - 1];

    // The hub's locks are touched only if the hub exists and is also the scene that the overlay
    // last handled.
    if (GameSelection* hub = GameSelection::find(); hub && SceneName == shell::hubScene) {
        if (!AppConstants->RewardFigetPopitAndShapeCrackOnSelection) hub->MiniGameRewardCallingAb();
        if (!AppConstants->RewardOnOtherGameOnSelection) hub->ToyRewardedCallingAb();
    }
    if (!AppConstants->BgMusicOnMainSelection) SoundManager::Instance->BgSoundOnOff();
}

void showBannerIfAllowed() {
    if (GameManager::Instance && !GameManager::Instance->CanBannerShowOnSplesh) MonetizationServices::Ads::ShowBanner();
}

} // namespace fb
