/*
 * Serves interstitial, rewarded and app-open advertisements through MAX, each as a unit that
 * registers its listeners, loads one advertisement ahead and keeps the placement of the last show
 * for the revenue report. The interstitial and rewarded units hand loading, showing and readiness
 * checks to the Metica layer when it is enabled; otherwise they call MAX themselves and tell the
 * layer how it went. That choice is settled before MAX starts, so the listeners registered in
 * start match the later calls. MAX events pass through onMainThread, so they touch the units'
 * fields on the same thread as the manager's calls.
 */
#include "monetization/runtime/ads/ads_manager.hpp"
#include "monetization/runtime/ads/applovin_units.hpp"
#include "monetization/runtime/core/delayed_actions.hpp"
#include "monetization/runtime/core/message.hpp"
#include "monetization/runtime/core/thread_dispatcher.hpp"
#include "platform/max.hpp"
#include "tuning/app_constants.hpp"

#include <algorithm>
#include <utility>

namespace fb::monetization {
namespace {

using platform::AdInfo;
using platform::AdKind;

/// Retries a failed load without end, each time after twice as long, up to 64 seconds.
class ApplovinInterstitial : public IntersitialAdUnit {
public:
    explicit ApplovinInterstitial(AdNetworkMetica& metica) : metica(metica) {}

    void LoadInterstitial() override {
        if (metica.IsMeticaAdsEnabled()) {
            metica.LoadInterstitial();
        } else {
            // The layer is told of the attempt before MAX gets it, so that the attempt precedes
            // any success or failure reported for it.
            metica.NotifyAdLoadAttempt(adUnitId);
            platform::max().load(kind, adUnitId);
        }
    }

    // Both fields are set before the show, because the events that follow read them. On the Metica
    // path the layer receives its own copy of the callback and runs it when the advertisement is
    // hidden.
    void ShowInterstitial(const std::string& placement, Action onClosed) override {
        placementName = placement;
        onAdClosed = std::move(onClosed);
        if (metica.IsMeticaAdsEnabled()) {
            metica.ShowInterstitial(placement, onAdClosed);
        } else {
            platform::max().show(kind, adUnitId, placement);
        }
    }

    bool HasInterstitial(bool doRequest) override {
        const bool ready =
            metica.IsMeticaAdsEnabled() ? metica.IsInterstitialReady() : platform::max().isReady(kind, adUnitId);
        // A readiness check can therefore start a load, but the answer still describes the moment
        // before it.
        if (!ready && doRequest) LoadInterstitial();
        return ready;
    }

private:
    using Self = ApplovinInterstitial;
    static constexpr AdKind kind = AdKind::Interstitial;
    // Caps the shift in onLoadFailed: 1 << 6 gives the longest wait, 64 seconds.
    static constexpr int mostDoublings = 6;

    // Listeners come before the first load, or its result could arrive with nobody to take it.
    // With Metica enabled the MAX listeners stay unregistered, so revenue is reported by the layer
    // alone.
    void start() override {
        if (metica.IsMeticaAdsEnabled()) {
            metica.ListenInterstitialEvents();
        } else {
            platform::max().listen(kind, {.loaded = onMainThread(*this, &Self::onLoaded),
                                          .loadFailed = onMainThread(*this, &Self::onLoadFailed),
                                          .hidden = onMainThread(*this, &Self::loadNextAndReportClose),
                                          .paid = onMainThread(*this, &Self::onPaid)});
        }
        LoadInterstitial();
    }

    void onLoaded(const AdInfo& ad) {
        // The next failure then starts again from the shortest wait, 2 seconds.
        retryAttempt = 0;
        metica.NotifyAdLoadSuccess(ad);
    }

    void onLoadFailed(const std::string& message) {
        // The count rises before it is used, so failures in a row wait 2, 4, 8, 16, 32 and 64
        // seconds, and from the sixth on the wait stays at 64.
        retryAttempt = std::min(retryAttempt + 1, mostDoublings);
        DelayedActionManager::Add(callback(*this, &Self::LoadInterstitial), static_cast<float>(1 << retryAttempt));
        metica.NotifyAdLoadFailed(adUnitId, message);
    }

    void onPaid(const AdInfo& ad) {
        reportAppLovinRevenue(AdType(), ad, placementName);
        metica.NotifyAdShowSuccess(ad);
    }

    AdNetworkMetica& metica;
    int retryAttempt = 0;
};

/// Retries once for each stretch of failures.
class ApplovinRewarded : public RewardedAdUnit {
public:
    explicit ApplovinRewarded(AdNetworkMetica& metica) : metica(metica) {}

    void LoadRewarded() override {
        if (metica.IsMeticaAdsEnabled()) {
            metica.LoadRewarded();
        } else {
            metica.NotifyAdLoadAttempt(adUnitId);
            platform::max().load(kind, adUnitId);
        }
    }

    void ShowRewarded(const std::string& placement, Action onRewardedCallback) override {
        placementName = placement;
        if (metica.IsMeticaAdsEnabled()) {
            metica.ShowRewarded(placement, std::move(onRewardedCallback));
        } else {
            // Replaces whatever callback an earlier show left behind, and must be in place before
            // MAX can report the reward.
            onRewardComplete = std::move(onRewardedCallback);
            platform::max().show(kind, adUnitId, placement);
        }
    }

    bool HasRewarded(bool doRequest) override {
        const bool ready =
            metica.IsMeticaAdsEnabled() ? metica.IsRewardedReady() : platform::max().isReady(kind, adUnitId);
        // Finding an advertisement ready is what allows another automatic retry; the loaded event
        // alone does not.
        if (ready) requestAdOnFail = true;
        if (!ready && doRequest) LoadRewarded();
        return ready;
    }

private:
    using Self = ApplovinRewarded;
    static constexpr AdKind kind = AdKind::Rewarded;
    static constexpr float retryDelay = 2;

    void start() override {
        if (metica.IsMeticaAdsEnabled()) {
            metica.ListenRewardedEvents();
        } else {
            // A successful load changes nothing in this unit, so that event goes straight to the
            // layer. Hiding the advertisement loads the next one, whether or not a reward was
            // earned.
            platform::max().listen(kind, {.loaded = onMainThread(metica, &AdNetworkMetica::NotifyAdLoadSuccess),
                                          .loadFailed = onMainThread(*this, &Self::onLoadFailed),
                                          .hidden = onMainThread(*this, &Self::LoadRewarded),
                                          .rewarded = onMainThread(*this, &Self::grantReward),
                                          .paid = onMainThread(*this, &Self::onPaid)});
        }
        LoadRewarded();
    }

    void onLoadFailed(const std::string& message) {
        metica.NotifyAdLoadFailed(adUnitId, message);
        // The exchange spends the single retry. The first failure schedules a load 2 seconds
        // later; if that fails too, the flag is already false and nothing more is scheduled until
        // HasRewarded is called with doRequest or finds one ready.
        if (std::exchange(requestAdOnFail, false))
            DelayedActionManager::Add(callback(*this, &Self::LoadRewarded), retryDelay);
    }

    void onPaid(const AdInfo& ad) {
        reportAppLovinRevenue(AdType(), ad, placementName);
        metica.NotifyAdShowSuccess(ad);
    }

    AdNetworkMetica& metica;
    // Starts true so that a failure of the very first load is retried.
    bool requestAdOnFail = true;
};

/// Does not retry: the next return to the foreground asks again.
class ApplovinAppopen : public AppOpenAdUnit {
public:
    void LoadAppOpen() override {
        if (!isAppOpenVisible) platform::max().load(kind, adUnitId);
    }

    void ShowAppOpen(const std::string& placement) override {
        placementName = placement;
        // Banners and medium rectangles go away before the advertisement covers the screen;
        // onHidden brings back those still wished for.
        AdsManager::HideAllBanners();
        platform::max().show(kind, adUnitId, placement);
        Message::Log(Tag::Applovin, "Zentil_Appopen Showed Applovin: " + placement);
    }

    bool HasAppOpen(bool doRequest) override {
        // Returns before the request below, so asking during a show neither offers a second
        // advertisement nor loads one.
        if (isAppOpenVisible) return false;
        const bool ready = platform::max().isReady(kind, adUnitId);
        if (!ready && doRequest) LoadAppOpen();
        return ready;
    }

private:
    using Self = ApplovinAppopen;
    static constexpr AdKind kind = AdKind::AppOpen;

    void start() override {
        platform::max().listen(kind, {.loaded = onMainThread(*this, &Self::onLoaded),
                                      .displayed = onMainThread(*this, &Self::markVisible),
                                      .hidden = onMainThread(*this, &Self::onHidden),
                                      .paid = onMainThread(*this, &Self::onPaid)});
        LoadAppOpen();
    }

    void onLoaded() {
        // With AdmobAppOpen set, an advertisement loaded here is not shown at start-up and waits
        // for an ordinary show.
        if (!AppConstants->AdmobAppOpen) showIfStartingUp();
    }

    void onHidden() {
        Message::Log(Tag::Applovin, "Zentil_Appopen Closed Applovin");
        AdsManager::ResumeAllBanners();
        // Must be cleared before LoadAppOpen, which does nothing while the flag is set; in the
        // other order no next advertisement would be requested.
        isAppOpenVisible = false;
        LoadAppOpen();
    }

    void onPaid(const AdInfo& ad) { reportAppLovinRevenue(AdType(), ad, placementName); }
};

} // namespace

std::unique_ptr<AdUnit> makeApplovinInterstitial(AdNetworkMetica& metica) {
    return std::make_unique<ApplovinInterstitial>(metica);
}

std::unique_ptr<AdUnit> makeApplovinRewarded(AdNetworkMetica& metica) {
    return std::make_unique<ApplovinRewarded>(metica);
}

// Takes no layer, since this format goes directly to MAX for every player.
std::unique_ptr<AdUnit> makeApplovinAppopen() {
    return std::make_unique<ApplovinAppopen>();
}

} // namespace fb::monetization
