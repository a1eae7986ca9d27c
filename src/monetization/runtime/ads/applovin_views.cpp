/*
 * Keeps the banner and the medium rectangle on screen through MAX, with one template for both and
 * a ViewTraits constant for what differs. The start method of each creates the view, which also
 * begins the first load. After a load the view is shown if it is wished for and hidden if not;
 * after a failure it is hidden, its refresh is stopped and the wish is looked at again 3 seconds
 * later. The isLoading flag ties these steps together and prevents overlapping loads.
 */
#include "monetization/runtime/ads/ads_manager.hpp"
#include "monetization/runtime/ads/applovin_units.hpp"
#include "monetization/runtime/core/delayed_actions.hpp"
#include "monetization/runtime/core/message.hpp"
#include "monetization/runtime/core/thread_dispatcher.hpp"
#include "platform/max.hpp"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace fb::monetization {
namespace {

using platform::AdKind;
using Position = platform::Max::Position;

// The table must keep the order of the MRecPosition enumerators, since the value is used as an
// index. Value 0 gives TopCenter and 8 gives CenterRight; 9 or more, or a negative value, which
// turns into a huge index, falls back to BottomCenter.
Position toMaxPosition(MRecPosition position) {
    constexpr std::array positions{Position::TopCenter,    Position::TopLeft,    Position::TopRight,
                                   Position::BottomCenter, Position::BottomLeft, Position::BottomRight,
                                   Position::Centered,     Position::CenterLeft, Position::CenterRight};
    const auto index = static_cast<std::size_t>(position);
    return index < positions.size() ? positions[index] : Position::BottomCenter;
}

// NotSet differs from both real states, so the first request always reaches MAX.
enum class AutoRefresh { NotSet, Enabled, Disabled };

/// All that sets the two kinds of view apart, once they have been created.
struct ViewTraits {
    AdKind kind;
    // Stands in the revenue report where full-screen units give the placement of the show.
    const char* placement;
    const char* retryName;
    const char* logName;
    const char* loadLogEnding;
    // A whole line and not a pattern, because the two views space it differently.
    const char* refreshOffLog;
};

// These constants have static storage, which a reference template argument requires.
constexpr ViewTraits banner{AdKind::Banner, "adaptive", "Retry MAX banner",
                            "BANNER",       "",         "Zentil_BANNER REFRESH Applovin: Disabled"};
constexpr ViewTraits mrec{AdKind::MRec, "none",      "Retry MAX MRec",
                          "MRec",       " Applovin", "Zentil_MRec REFRESH Applovin : Disabled"};

/// A MAX view is created once and refreshes itself. After a failure it hides, and asks the manager again later.
template <class Base, const ViewTraits& traits>
class ApplovinView : public Base {
public:
    // The exchange raises the flag and tells whether it was already up, so a second call during a
    // load only logs. Inherited members need this-> because Base depends on a template parameter.
    void Load() override {
        const bool wasLoading = std::exchange(this->isLoading, true);
        Message::LogWarning(Tag::Applovin,
                            fmt::format("Zentil_{} IS {}{}", traits.logName, wasLoading ? "ALREADY LOADING" : "LOADING",
                                        traits.loadLogEnding));
        if (!wasLoading) platform::max().load(traits.kind, this->adUnitId);
    }

    void Show() override {
        logState("SHOWING");
        platform::max().showView(traits.kind, this->adUnitId);
    }

    void Hide() override {
        logState("HIDDEN");
        platform::max().hideView(traits.kind, this->adUnitId);
    }

    // The MAX view is only hidden, not released, so a later Show can use it again without
    // createView.
    void Destroy() override {
        logState("DESTROYED");
        Hide();
    }

protected:
    // Listeners are registered first, since creating the view starts a load. A click calls
    // ExtendAppOpenTime, so that coming back from the advertised page does not at once bring up an
    // app-open advertisement.
    void createView(MRecPosition position) {
        platform::max().listen(traits.kind,
                               {.loaded = onMainThread(*this, &ApplovinView::onLoaded),
                                .loadFailed = onMainThread(*this, &ApplovinView::onLoadFailed),
                                .paid = onMainThread(*this, &ApplovinView::onPaid),
                                .clicked = onMainThread([](const auto&) { AdsManager::ExtendAppOpenTime(); })});
        platform::max().createView(traits.kind, this->adUnitId, toMaxPosition(position));
        SetBannerAutoRefreshStatus(AutoRefresh::Enabled);
        // Matches the load that creation began, so that Load does not start another until an event
        // clears the flag.
        this->isLoading = true;
    }

private:
    static constexpr float retryDelay = 3;

    static void logState(std::string_view state) {
        Message::Log(Tag::Applovin, fmt::format("Zentil_{} IS {} Applovin", traits.logName, state));
    }

    void SetBannerAutoRefreshStatus(AutoRefresh value) {
        // A repeated value stops here, so successive successful loads do not call MAX again.
        if (std::exchange(refreshStatus, value) == value) return;
        const bool on = value == AutoRefresh::Enabled;
        Message::LogWarning(Tag::Applovin, on ? fmt::format("Zentil_{} REFRESH Applovin: Enabled", traits.logName)
                                              : traits.refreshOffLog);
        platform::max().setAutoRefresh(traits.kind, this->adUnitId, on);
    }

    void onLoaded() {
        this->isLoading = false;
        this->isLoaded = true;
        logState("LOADED");
        SetBannerAutoRefreshStatus(AutoRefresh::Enabled);
        // A view may finish loading after it was hidden, or before anyone asked for it, and must
        // then stay out of sight.
        if (!this->honourWish()) Hide();
    }

    void onLoadFailed(const std::string& message) {
        this->isLoading = false;
        this->isLoaded = false;
        // With refresh off, the next attempt is left to the delayed action below; a later success
        // turns refresh on again.
        SetBannerAutoRefreshStatus(AutoRefresh::Disabled);
        Hide();
        Message::LogError(Tag::Applovin,
                          fmt::format("Zentil_{} FAILED TO LOAD Applovin : {}", traits.logName, message));
        DelayedActionManager::Add(callback(*this, &ApplovinView::honourWish), retryDelay, traits.retryName);
    }

    void onPaid(const platform::AdInfo& ad) { reportAppLovinRevenue(this->AdType(), ad, traits.placement); }

    AutoRefresh refreshStatus = AutoRefresh::NotSet;
};

class ApplovinBanner : public ApplovinView<BannerAdUnit, banner> {
    void start() override {
        // The banner position is converted first, so that both views share one creation path.
        createView(toMRecPosition(bannerInfo.BannerPosition));
        // Width and adaptive mode are set on an existing view, hence after createView. Every size
        // except Simple_320x50 is treated as adaptive.
        if (bannerInfo.bannerSize == BannerSize::Simple_320x50) {
            platform::max().setBannerWidth(adUnitId, 320);
        } else {
            platform::max().setBannerExtraParameter(adUnitId, "adaptive_banner", "true");
        }
        Message::Log(Tag::Applovin,
                     fmt::format("Zentil_BANNER IS CREATED & LOADING, Applovin SIZE : {0}, Position : {1}",
                                 nameOf(bannerInfo.bannerSize), nameOf(bannerInfo.BannerPosition)));
    }
};

class ApplovinMRec : public ApplovinView<MRecAdUnit, mrec> {
public:
    void RepositionMRec(MRecPosition newPosition) override {
        // Stored as well as applied, so that a view created afterwards starts at the new position.
        bannerInfo.MrecPosition = newPosition;
        platform::max().moveView(AdKind::MRec, adUnitId, toMaxPosition(newPosition));
    }

private:
    void start() override {
        createView(bannerInfo.MrecPosition);
        Message::Log(Tag::Applovin, "Zentil_MRec IS CREATED & LOADING Applovin");
    }
};

} // namespace

// Builds only the unit; the MAX view itself is made in start.
std::unique_ptr<AdUnit> makeApplovinBanner() {
    return std::make_unique<ApplovinBanner>();
}

std::unique_ptr<AdUnit> makeApplovinMRec() {
    return std::make_unique<ApplovinMRec>();
}

} // namespace fb::monetization
