#pragma once

#include "engine/core/event.hpp"
#include "monetization/runtime/core/configuration.hpp"

// What the manager asks of one format of one network. A unit is used only once it has an identifier, and only on the
// main thread: whatever its service reports comes through `ThreadDispatcher`. With `doRequest`, a unit that has
// nothing ready may start a load.
namespace fb::monetization {

class AdUnit : public Tracked {
public:
    virtual ~AdUnit() = default;

    void Initialize(std::string id);
    virtual AdFormat AdType() const = 0;
    bool IsAdUnitEmpty() const { return adUnitId.empty(); }

protected:
    std::string adUnitId;

private:
    /// Subscribes to the service and, as a rule, starts the first load.
    virtual void start() = 0;
};

class IntersitialAdUnit : public AdUnit {
public:
    static constexpr std::string_view typeName = "IntersitialAdUnit";
    AdFormat AdType() const override { return AdFormat::Interstitial; }

    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement, Action onClosed) = 0;
    virtual bool HasInterstitial(bool doRequest) = 0;

protected:
    void loadNextAndReportClose();

    std::string placementName;
    Action onAdClosed;
};

class RewardedAdUnit : public AdUnit {
public:
    static constexpr std::string_view typeName = "RewardedAdUnit";
    AdFormat AdType() const override { return AdFormat::Rewarded; }

    virtual void LoadRewarded() = 0;
    virtual void ShowRewarded(const std::string& placement, Action onRewardedCallback) = 0;
    virtual bool HasRewarded(bool doRequest) = 0;

protected:
    /// Once for each showing, however often the service reports it.
    void grantReward();

    std::string placementName;
    Action onRewardComplete;
};

class AppOpenAdUnit : public AdUnit {
public:
    static constexpr std::string_view typeName = "AppOpenAdUnit";
    AdFormat AdType() const override { return AdFormat::AppOpen; }

    virtual void LoadAppOpen() = 0;
    virtual void ShowAppOpen(const std::string& placement) = 0;
    virtual bool HasAppOpen(bool doRequest) = 0;
    void ShowAppopenOnLoad(bool value) { showAppOpenOnLoad = value; }

protected:
    void showIfStartingUp();
    void markVisible() { isAppOpenVisible = true; }

    std::string placementName;
    bool isAppOpenVisible = false;

private:
    bool showAppOpenOnLoad = false;
};

/// What banners and medium rectangles have in common.
class ViewAdUnit : public AdUnit {
public:
    virtual void Load() = 0;
    /// Starts a load whenever nothing is loaded.
    bool Has();
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

protected:
    /// Has the manager choose again if the game still wishes for this format. Tells whether it does.
    virtual bool honourWish() = 0;

    BannerInfo bannerInfo;
    bool isLoading = false;
    bool isLoaded = false;
};

class BannerAdUnit : public ViewAdUnit {
public:
    static constexpr std::string_view typeName = "BannerAdUnit";
    AdFormat AdType() const override { return AdFormat::Banner; }

    void SetBannerPosition(const BannerInfo& info) { bannerInfo = info; }

protected:
    bool honourWish() override;
};

class MRecAdUnit : public ViewAdUnit {
public:
    static constexpr std::string_view typeName = "MRecAdUnit";
    AdFormat AdType() const override { return AdFormat::MRec; }

    void SetMRecPosition(const BannerInfo& info) { bannerInfo = info; }
    virtual void RepositionMRec(MRecPosition newPosition) = 0;

protected:
    bool honourWish() override;
};

} // namespace fb::monetization
