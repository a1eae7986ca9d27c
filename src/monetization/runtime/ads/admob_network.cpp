/*
 * Connects the Admob service to the unit interfaces that the ads manager works with.
 * `makeAdmobNetwork` builds one unit for each of five formats and hands them to a controller. Each
 * unit asks the service for a load, receives the result through `onMainThread`, keeps the
 * advertisement or view it was given, and answers the manager's questions from it. Full-screen
 * units load as soon as they start, while views wait for `Has`. Paid events from all of them meet
 * in `reportRevenue`, which feeds both analytics and the Adjust tracker.
 */
#include "monetization/app/adjust_tracking_manager.hpp"
#include "monetization/runtime/ads/ads_manager.hpp"
#include "monetization/runtime/ads/network_controller.hpp"
#include "monetization/runtime/analytics/analytics_manager.hpp"
#include "monetization/runtime/core/constants.hpp"
#include "monetization/runtime/core/message.hpp"
#include "monetization/runtime/core/thread_dispatcher.hpp"
#include "tuning/app_constants.hpp"

#include <fmt/format.h>

#include <array>

namespace fb::monetization {
namespace {

using MonetizationConstants::CreateAdRequest;
using platform::AdKind;
using platform::Admob;

void reportRevenue(AdFormat format, const std::string& unit, const std::string& placement, Admob::PaidValue micros) {
    if (!micros) return;
    // Micros are millionths of a currency unit: 2500 is reported as 0.0025, while Adjust gets the
    // 2500 unchanged. The currency stays at the record's default, "USD".
    AnalyticsManager::ReportAdRevenue({.AdFormat = format,
                                       .Platform = "Admob",
                                       .AdSource = "Admob_Native",
                                       .AdUnitName = unit,
                                       .Revenue = static_cast<float>(*micros) / 1'000'000.f,
                                       .AdPlacement = placement});
    AdjustTrackingManager->AdImpressionAdomb(*micros, format, unit);
}

Admob::Position toAdmobPosition(MRecPosition position) {
    using enum Admob::Position;
    // The list holds the seven positions shared by both sides, in the order of `MRecPosition`.
    // CenterLeft and CenterRight, numbers 7 and 8, lie beyond it and become Bottom.
    constexpr std::array positions{Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight, Center};
    const auto index = static_cast<std::size_t>(position);
    return index < positions.size() ? positions[index] : Bottom;
}

class AdNetworkAdmob : public IAdNetworkService {
public:
    void Initialize(const std::string&, Action onInitialized) override {
        // Events may come on other threads with these settings, which is why the units below wrap
        // their callbacks in `onMainThread`.
        platform::admob().configure({.childDirected = false,
                                     .underAgeOfConsent = false,
                                     .pauseInBackground = true,
                                     .eventsOnMainThread = false});
        platform::admob().start([onInitialized] {
            Message::Log(Tag::Admob, "Zentil_Successfully initialized Admob");
            onInitialized();
        });
        Message::Log(Tag::Admob, "Zentil_Initializing Admob...");
    }
};

/// Loads at the start and after each close, and at no other time: one failure leaves it empty.
class AdmobInterstitial : public IntersitialAdUnit {
public:
    void LoadInterstitial() override {
        // Dropped before the request, so `HasInterstitial` answers false until the new one has
        // arrived.
        interstitialAd.reset();
        platform::admob().load(AdKind::Interstitial, adUnitId, CreateAdRequest(), onMainThread(*this, &Self::onLoaded));
    }

    void ShowInterstitial(const std::string& placement, Action onClosed) override {
        placementName = placement;
        onAdClosed = std::move(onClosed);
        // The caller must have had true from `HasInterstitial` just before, as the manager does:
        // the pointer is used without a check.
        interstitialAd->show(placement);
    }

    // The request flag is ignored, so asking never starts a load.
    bool HasInterstitial(bool) override { return interstitialAd && interstitialAd->canShow(); }

private:
    using Self = AdmobInterstitial;

    void start() override { LoadInterstitial(); }
    void onPaid(Admob::PaidValue value) { reportRevenue(AdType(), adUnitId, placementName, value); }

    void onLoaded(const Admob::LoadResult& result) {
        if (result.error || !result.ad) return;
        interstitialAd = result.ad;
        // On close the unit loads again first and then runs the game's callback.
        interstitialAd->listen(
            {.closed = onMainThread(*this, &Self::loadNextAndReportClose), .paid = onMainThread(*this, &Self::onPaid)});
    }

    std::shared_ptr<Admob::FullScreenAd> interstitialAd;
};

/// Loads as the interstitial does.
class AdmobRewarded : public RewardedAdUnit {
public:
    void LoadRewarded() override {
        rewardedAd.reset();
        platform::admob().load(AdKind::Rewarded, adUnitId, CreateAdRequest(), onMainThread(*this, &Self::onLoaded));
    }

    void ShowRewarded(const std::string& placement, Action onRewardedCallback) override {
        placementName = placement;
        onRewardComplete = std::move(onRewardedCallback);
        // The reward is reported apart from the close: `grantReward` runs the callback, while
        // `closed` does no more than load the next advertisement.
        rewardedAd->show(placement, onMainThread(*this, &Self::grantReward));
    }

    bool HasRewarded(bool) override { return rewardedAd && rewardedAd->canShow(); }

private:
    using Self = AdmobRewarded;

    void start() override { LoadRewarded(); }
    void onPaid(Admob::PaidValue value) { reportRevenue(AdType(), adUnitId, placementName, value); }

    void onLoaded(const Admob::LoadResult& result) {
        if (result.error || !result.ad) return;
        rewardedAd = result.ad;
        rewardedAd->listen(
            {.closed = onMainThread(*this, &Self::LoadRewarded), .paid = onMainThread(*this, &Self::onPaid)});
    }

    std::shared_ptr<Admob::FullScreenAd> rewardedAd;
};

// Unlike the two above, this unit can load again when asked, so it can recover from a failed load.
// `isLoadingAd` is set from the request to the result, and `isAppOpenVisible` from the opening
// until `Destroy`; while either is set, the unit neither loads nor counts as ready.
class AdmobAppOpen : public AppOpenAdUnit {
public:
    void LoadAppOpen() override {
        // A load drops the held advertisement, so one on screen must not be replaced.
        if (isAppOpenVisible || isLoadingAd) return;
        isLoadingAd = true;
        appOpenAd.reset();
        platform::admob().load(AdKind::AppOpen, adUnitId, CreateAdRequest(), onMainThread(*this, &Self::onLoaded));
    }

    void ShowAppOpen(const std::string& placement) override {
        Message::Log(Tag::Admob, "Zentil_Appopen Showed Admob: " + placement);
        placementName = placement;
        // Records which banners are wished for before hiding them, so that `onClosed` can bring
        // them back.
        AdsManager::HideAllBanners();
        appOpenAd->show(placement);
    }

    bool HasAppOpen(bool doRequest) override {
        if (isAppOpenVisible || isLoadingAd) return false;
        const bool ready = appOpenAd && appOpenAd->canShow();
        // The load ends later, so this call still answers false and a later one may find the
        // advertisement.
        if (!ready && doRequest) LoadAppOpen();
        return ready;
    }

private:
    using Self = AdmobAppOpen;

    void start() override { LoadAppOpen(); }
    void onPaid(Admob::PaidValue value) { reportRevenue(AdType(), adUnitId, placementName, value); }

    void Destroy() {
        isAppOpenVisible = false;
        appOpenAd.reset();
    }

    void onLoaded(const Admob::LoadResult& result) {
        isLoadingAd = false;
        if (result.error) Destroy();
        if (result.error || !result.ad) return;
        appOpenAd = result.ad;
        appOpenAd->listen({.opened = onMainThread(*this, &Self::markVisible),
                           .closed = onMainThread(*this, &Self::onClosed),
                           .showFailed = onMainThread(*this, &Self::Destroy),
                           .paid = onMainThread(*this, &Self::onPaid)});
        // The start-up showing belongs to Admob only while this switch selects it; otherwise the
        // loaded advertisement stays held.
        if (AppConstants->AdmobAppOpen) showIfStartingUp();
    }

    void onClosed() {
        Message::Log(Tag::Admob, "Zentil_Appopen Closed Admob");
        AdsManager::ResumeAllBanners();
        // Must come before the load, because `LoadAppOpen` returns at once while the advertisement
        // counts as visible.
        Destroy();
        LoadAppOpen();
    }

    std::shared_ptr<Admob::FullScreenAd> appOpenAd;
    bool isLoadingAd = false;
};

/// Every load makes a new view, and the first waits until the manager asks.
template <class Base>
class AdmobView : public Base {
public:
    void Load() override {
        // `this->` is needed on inherited names, since the base class depends on the template
        // parameter.
        if (this->isLoading) {
            Message::LogWarning(Tag::Admob, logLine("is already loading Admob"));
            return;
        }
        view.reset();
        view = createView();
        // A click can lead out of the app, so it pushes back the app-open advertisement that might
        // greet the return.
        view->listen({.loaded = onMainThread(*this, &AdmobView::onLoaded),
                      .loadFailed = onMainThread(*this, &AdmobView::onLoadFailed),
                      .clicked = onMainThread(AdsManager::ExtendAppOpenTime),
                      .paid = onMainThread(*this, &AdmobView::onPaid)});
        view->load(CreateAdRequest());
        this->isLoading = true;
    }

    void Show() override {
        if (view) view->show();
        Message::Log(Tag::Admob, logLine("is showing Admob"));
    }

    void Hide() override {
        if (view) view->hide();
        Message::Log(Tag::Admob, logLine("is hidden Admob"));
    }

    void Destroy() override {
        view.reset();
        this->isLoaded = false;
        this->isLoading = false; // A destroyed view will never report the end of its load.
        Message::Log(Tag::Admob, logLine("is destroyed Admob"));
    }

protected:
    std::unique_ptr<Admob::View> view;

private:
    virtual std::unique_ptr<Admob::View> createView() const = 0;
    void start() override {}

    std::string logLine(std::string_view news) const {
        return fmt::format("Zentil_{} {}", nameOf(this->AdType()), news);
    }
    void onPaid(Admob::PaidValue value) { reportRevenue(this->AdType(), this->adUnitId, "none", value); }

    void onLoaded() {
        // `Destroy` may have run between the service's report and its arrival on the main thread.
        if (!view) return;
        this->isLoading = false;
        // Must be set before `honourWish`, which leads through the manager back to `Has`: with
        // this still false, `Has` would start another load and drop the view that has just
        // arrived.
        this->isLoaded = true;
        Message::Log(Tag::Admob, logLine("ad loaded Admob"));
        // A view whose wish was withdrawn during the load is hidden but stays loaded for the next
        // show.
        if (!this->honourWish()) Hide();
    }

    void onLoadFailed() {
        // Nothing tries again here; the next `Has` finds nothing loaded and starts a new load.
        this->isLoading = false;
        this->isLoaded = false;
        Message::LogError(Tag::Admob, logLine("failed to load Admob."));
    }
};

class AdmobBanner : public AdmobView<BannerAdUnit> {
    std::unique_ptr<Admob::View> createView() const override {
        const bool isFixed = bannerInfo.bannerSize == BannerSize::Simple_320x50;
        Message::Log(Tag::Admob,
                     fmt::format("Zentil_Banner is loading Admob with size {0}", nameOf(bannerInfo.bannerSize)));
        return platform::admob().createView(adUnitId,
                                            isFixed ? Admob::Size::Banner320x50 : Admob::Size::AdaptiveFullWidth,
                                            toAdmobPosition(toMRecPosition(bannerInfo.BannerPosition)));
    }
};

class AdmobMRec : public AdmobView<MRecAdUnit> {
public:
    void RepositionMRec(MRecPosition newPosition) override {
        // Kept even without a view, so that the next `createView` starts from it.
        bannerInfo.MrecPosition = newPosition;
        if (view) view->move(toAdmobPosition(newPosition));
    }

private:
    std::unique_ptr<Admob::View> createView() const override {
        Message::Log(Tag::Admob, "Zentil_MRec is loading with size (300x250) Admob");
        return platform::admob().createView(adUnitId, Admob::Size::MediumRectangle,
                                            toAdmobPosition(bannerInfo.MrecPosition));
    }
};

} // namespace

// The units and the service pass into the controller's ownership. The manager sets up the
// app-open, banner and medium-rectangle units without checking that they exist, so these must stay
// in the list.
std::unique_ptr<AdNetworkController> makeAdmobNetwork(AdNetworkInfo info) {
    std::vector<std::unique_ptr<AdUnit>> units;
    units.push_back(std::make_unique<AdmobInterstitial>());
    units.push_back(std::make_unique<AdmobRewarded>());
    units.push_back(std::make_unique<AdmobAppOpen>());
    units.push_back(std::make_unique<AdmobBanner>());
    units.push_back(std::make_unique<AdmobMRec>());
    return std::make_unique<AdNetworkController>(std::move(units), std::make_unique<AdNetworkAdmob>(), std::move(info));
}

} // namespace fb::monetization
