/*
 * Chooses which network serves a request for an advertisement and keeps the game's wishes between
 * requests. `Initialize` delays the building of the networks, and until one has started, requests
 * find no units. Networks are asked in list order, AppLovin before Admob, and the first with
 * something ready is used; app-open advertisements follow a switch instead. Banner and
 * medium-rectangle wishes are stored before a view is sought, so a unit that finishes loading
 * later can ask here again and be shown then. Interstitial and rewarded showings push back both
 * the interstitial and the app-open timers.
 */
#include "monetization/runtime/ads/ads_manager.hpp"

#include "engine/core/clock.hpp"
#include "monetization/app/ads_timer.hpp"
#include "monetization/runtime/ads/network_controller.hpp"
#include "monetization/runtime/analytics/analytics_manager.hpp"
#include "monetization/runtime/consent/internet_panel.hpp"
#include "monetization/runtime/core/constants.hpp"
#include "monetization/runtime/core/delayed_actions.hpp"
#include "monetization/runtime/core/message.hpp"
#include "monetization/runtime/core/preferences.hpp"
#include "platform/device.hpp"
#include "tuning/app_constants.hpp"

#include <algorithm>

namespace fb::AdsManager {
namespace {

using namespace monetization;

constexpr float setUpDelay = 2;
constexpr double NextAppOpenDelay = 1;
// These must match the order of insertion in `setUp`, which also decides who is asked first.
constexpr std::size_t applovinIndex = 0;
constexpr std::size_t admobIndex = 1;

struct State {
    bool isInitialized = false;
    // What the game wishes for, not what is on screen: true even while nothing has loaded.
    bool bannerStatus = false;
    bool mrecStatus = false;
    // Grows with each show, hide or destroy, so a caller that kept an earlier number can tell that
    // something has happened since.
    std::uint64_t mrecRequests = 0;
    bool BannerWasActive = false;
    bool MRecWasActive = false;
    BannerPosition storePosition = BannerPosition::Top;
    std::vector<std::unique_ptr<AdNetworkController>> adNetworks;
    bool firstInterstitialReported = false;
    // The clock time that must be passed before `ShowAppOpen` may show anything.
    double AppOpenTimer = 1;
};

PerRun<State> state;

template <class Unit>
Unit* startedUnit(std::size_t network) {
    if (network >= state->adNetworks.size() || !state->adNetworks[network]->IsInitialized()) return nullptr;
    return state->adNetworks[network]->GetAdType<Unit>();
}

template <class Unit>
std::vector<Unit*> startedUnits() {
    std::vector<Unit*> units;
    for (std::size_t network = 0; network < state->adNetworks.size(); ++network) {
        if (Unit* unit = startedUnit<Unit>(network)) units.push_back(unit);
    }
    return units;
}

/// Asking a unit may start a load, so the networks after the first ready one are not asked.
template <class Unit, class IsReady>
Unit* firstReady(IsReady isReady) {
    for (Unit* unit : startedUnits<Unit>()) {
        if (isReady(*unit)) return unit;
    }
    return nullptr;
}

/// The first loaded view of a kind, with the other networks' views hidden.
template <class Unit>
Unit* chooseView() {
    // `Has` starts a load in a unit that has nothing, so while the first network loads, the second
    // may serve this call.
    Unit* chosen = firstReady<Unit>([](Unit& unit) { return unit.Has(); });
    if (!chosen) return nullptr;
    for (Unit* unit : startedUnits<Unit>()) {
        if (unit != chosen) unit->Hide();
    }
    return chosen;
}

template <class Unit>
void withdrawWish(bool& wish, std::string_view warning, void (ViewAdUnit::*removeView)()) {
    // Cleared first, and even with no unit started, so a load that ends later finds the wish gone.
    wish = false;
    Message::LogWarning(Tag::SDK, warning);
    for (Unit* unit : startedUnits<Unit>()) (unit->*removeView)();
}

void setUp(const AdUnitsConfiguration& configuration) {
    state->firstInterstitialReported = false;
    state->adNetworks.clear();
    state->adNetworks.push_back(makeAppLovinNetwork(configuration.Applovin, configuration.TestAds));
    state->adNetworks.push_back(
        makeAdmobNetwork(configuration.TestAds ? MonetizationConstants::GetAdmobTestAds() : configuration.Admob));
    // Positions and the start-up flag go in before `Initialize`, which may start loads that use
    // them.
    for (const auto& network : state->adNetworks) {
        network->GetAdType2<BannerAdUnit>()->SetBannerPosition(configuration.BannerSettings);
        network->GetAdType2<MRecAdUnit>()->SetMRecPosition(configuration.BannerSettings);
    }
    ShowAppOpenOnLoad(configuration.ShowAppopenOnLoad);
    for (const auto& network : state->adNetworks) network->Initialize();
    ExtendInterstitialTime();
}

void reportFirstInterstitial(const IntersitialAdUnit& unit) {
    if (std::exchange(state->firstInterstitialReported, true)) return;
    // Tells the networks apart by comparing units: an advertisement from Admob is reported as "1".
    const std::size_t index = startedUnit<IntersitialAdUnit>(applovinIndex) == &unit ? applovinIndex : admobIndex;
    AnalyticsManager::SendEvent("Extras", {{"FirstInterstitialNetworkIndex", std::to_string(index)}});
}

} // namespace

void Initialize() {
    // Set at once, though the networks come two seconds later, so a second call cannot queue
    // another `setUp`.
    if (std::exchange(state->isInitialized, true)) {
        Message::LogWarning(Tag::SDK, "Zentil_Ads already initialized.");
        return;
    }
    // The configuration is copied now, so later changes to it do not reach the delayed call.
    DelayedActionManager::Add([configuration = configurations->adUnits] { setUp(configuration); }, setUpDelay,
                              "Initializing Ads");
}

bool IsInitialized() {
    return state->isInitialized;
}

void Dispose() {
    // The networks and wishes stay; this just lets `Initialize` run again, and `setUp` then
    // replaces the networks.
    state->isInitialized = false;
}

void ShowBanner() {
    state->bannerStatus = true;
    Message::Log(Tag::SDK, "Zentil_BannerStatus = True");
    if (auto* unit = chooseView<BannerAdUnit>()) unit->Show();
}

void HideBanner() {
    withdrawWish<BannerAdUnit>(state->bannerStatus, "Zentil_HideBanner, Status = false", &ViewAdUnit::Hide);
}

void DestroyBanner() {
    withdrawWish<BannerAdUnit>(state->bannerStatus, "Zentil_DestroyBanner, Status = false", &ViewAdUnit::Destroy);
}

bool BannerStatus() {
    return state->bannerStatus;
}

void ShowMRec(BannerPosition bannerPosition) {
    ++state->mrecRequests;
    state->mrecStatus = true;
    Message::Log(Tag::SDK, "Zentil_MRecStatus = True");
    auto* unit = chooseView<MRecAdUnit>();
    if (!unit) return;
    state->storePosition = bannerPosition;
    // Moved before it is shown, so it does not appear in the old place first.
    RepositionMRec(toMRecPosition(bannerPosition));
    unit->Show();
}

void HideMRec() {
    ++state->mrecRequests;
    withdrawWish<MRecAdUnit>(state->mrecStatus, "Zentil_MRecStatus, Status = false", &ViewAdUnit::Hide);
}

void DestroyMRec() {
    ++state->mrecRequests;
    withdrawWish<MRecAdUnit>(state->mrecStatus, "Zentil_DestroyMRec, Status = false", &ViewAdUnit::Destroy);
}

void RepositionMRec(MRecPosition newPosition) {
    for (MRecAdUnit* unit : startedUnits<MRecAdUnit>()) unit->RepositionMRec(newPosition);
}

bool MRecStatus() {
    return state->mrecStatus;
}

std::uint64_t MRecRequests() {
    return state->mrecRequests;
}

BannerPosition StorePosition() {
    return state->storePosition;
}

void HideAllBanners() {
    // Read before hiding, because `HideBanner` and `HideMRec` clear these wishes.
    state->BannerWasActive = state->bannerStatus;
    state->MRecWasActive = state->mrecStatus;
    if (state->BannerWasActive) HideBanner();
    if (state->MRecWasActive) HideMRec();
}

void ResumeAllBanners() {
    if (state->BannerWasActive) ShowBanner();
    if (state->MRecWasActive) {
        RepositionMRec(toMRecPosition(state->storePosition));
        ShowMRec(state->storePosition);
    }
}

bool HasInterstitialFixed() {
    return firstReady<IntersitialAdUnit>([](auto& unit) { return unit.HasInterstitial(false); }) != nullptr;
}

void ShowInterstitial(const std::string& placementName, Action onAdClosed) {
    // True lets a unit with nothing ready start a load, so a refused request can prepare the next
    // one.
    auto* ready = firstReady<IntersitialAdUnit>([](auto& unit) { return unit.HasInterstitial(true); });
    if (!ready) return;
    reportFirstInterstitial(*ready);
    ExtendInterstitialTime();
    ExtendAppOpenTime();
    ready->ShowInterstitial(placementName, std::move(onAdClosed));
}

void ShowRewarded(const std::string& placementName, Action UserReward) {
    // Checked before the units, so being offline gets its own message; no unit is asked, and
    // `UserReward` is dropped.
    if (!InternetPanelManager::InternetAvailable()) {
        platform::device().toast("Sorry, No Internet Connection!", platform::ToastLength::Long);
        return;
    }
    auto* ready = firstReady<RewardedAdUnit>([](auto& unit) { return unit.HasRewarded(true); });
    if (!ready) {
        platform::device().toast("Video Ad not Available!", platform::ToastLength::Short);
        return;
    }
    ExtendInterstitialTime();
    ExtendAppOpenTime();
    ready->ShowRewarded(placementName, std::move(UserReward));
}

void ExtendInterstitialTime() {
    AdsTimerAndCallBack::Instance->ExtendInterstitialTimeForAll();
}

void ShowAppOpen() {
    if (!MonetizationPreferences::HasUserConsent_UMP.Get()) {
        Message::LogWarning(Tag::SDK, "Zentil_Cannot show appopen ad because user consent is not received!");
        return;
    }
    const bool isReady = clock::now() > state->AppOpenTimer;
    // For the log alone. With the timer at 5.0 and the clock at 4.4, it prints 0.60s and the
    // request is refused.
    const double timeLeft = std::clamp(state->AppOpenTimer - clock::now(), 0.0, NextAppOpenDelay);
    Message::Log(Tag::SDK, fmt::format("Zentil_AppOpen Left: {0:.2f}s, isReady: {1}", timeLeft, trueOrFalse(isReady)));
    if (!isReady) return;

    // The switch selects one network, and the other is not tried if it has nothing.
    auto* unit = startedUnit<AppOpenAdUnit>(AppConstants->AdmobAppOpen ? admobIndex : applovinIndex);
    if (!unit || !unit->HasAppOpen(true)) return;
    ExtendAppOpenTime();
    unit->ShowAppOpen("on_app_pause");
}

// Switching on is ignored without consent and while the session count is 1; switching off always
// goes through, which `showIfStartingUp` and the first touch rely on.
void ShowAppOpenOnLoad(bool value) {
    const bool mayOpen =
        MonetizationPreferences::HasUserConsent_UMP.Get() && MonetizationPreferences::SessionCount.Get() != 1;
    if (value && !mayOpen) return;
    Message::Log(Tag::SDK, fmt::format(" Zentil_ShowAppOpenOnLoad : {0}", trueOrFalse(value)));
    for (const auto& network : state->adNetworks) network->GetAdType2<AppOpenAdUnit>()->ShowAppopenOnLoad(value);
}

void ExtendAppOpenTime() {
    // Counted from now, not added to the old time: calls at 10.0 and 10.4 give 11.4.
    state->AppOpenTimer = clock::now() + NextAppOpenDelay;
}

} // namespace fb::AdsManager
