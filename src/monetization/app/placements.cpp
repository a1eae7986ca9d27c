/*
 * Ties banners and medium rectangles to the life of scene objects: enabling a component shows or
 * swaps an advertisement, and disabling it undoes that. The delayed variants run as routines that
 * wait between the steps. Besides the calls to Ads, the components consult or inform the rest of
 * the game through shellLink.
 */
#include "monetization/app/placements.hpp"

#include "engine/core/object.hpp"
#include "monetization/app/services.hpp"
#include "monetization/app/shell_link.hpp"

namespace fb {
namespace {

namespace Ads = MonetizationServices::Ads;
using monetization::shellLink;

constexpr float bannerExitTime = 0.1f;

void hideMrecNowAndLater() {
    Ads::HideMrec();
    shellLink->hideMrecLater();
}

// The match is exact and case-sensitive, with a small "center" beside "Top" and "Bottom". With any
// other text, the empty default included, nothing is shown.
void showMrecAt(std::string_view place) {
    if (place == "Top") Ads::ShowMrec(BannerPosition::Top);
    if (place == "Bottom") Ads::ShowMrec(BannerPosition::Bottom);
    if (place == "center") Ads::ShowMrec(BannerPosition::Center);
}

} // namespace

void ShowBanner::start() {
    if (!shellLink->isBannerHeldBack()) Ads::ShowBanner();
}

void ShowMrecBanner::onEnable() {
    Ads::ShowMrec(isOnCenter ? BannerPosition::Center : BannerPosition::Top);
}

void ShowMrecBanner::onDisable() {
    hideMrecNowAndLater();
}

void HideMrecBanner::onEnable() {
    Ads::HideMrec();
}

void ShowMrec::onEnable() {
    if (CanWait) {
        Ads::ShowMrec(BannerPosition::Top);
    } else {
        run(showLater());
    }
}

void ShowMrec::onDisable() {
    hideMrecNowAndLater();
}

Routine ShowMrec::showLater() {
    co_await seconds(1);
    Ads::ShowMrec(BannerPosition::Top);
}

void ShowMrecOnCenter::onEnable() {
    CanMrec = shellLink->canShowMrec();
}

void ShowMrecOnHideBanner::onEnable() {
    if (CanWait) run(swap());
}

void ShowMrecOnHideBanner::onDisable() {
    hideMrecNowAndLater();
    Ads::ShowBanner();
}

Routine ShowMrecOnHideBanner::swap() {
    co_await seconds(0.05f);
    Ads::HideBanner();
    co_await seconds(bannerExitTime);
    shellLink->bigBannerShown();
    showMrecAt(Pos);
}

void ShowMrecOnHideBannerCheckCollaibsAble::onEnable() {
    if (CanWait) run(swap());
}

void ShowMrecOnHideBannerCheckCollaibsAble::onDisable() {
    if (!CanMrec) return;
    Ads::HideMrec();
    Ads::ShowBanner();
}

Routine ShowMrecOnHideBannerCheckCollaibsAble::swap() {
    // Set before the first wait, so that an onDisable() during the waits still brings the banner
    // back. Without CanWait it is not set here, and onDisable() then leaves the advertisements
    // alone.
    CanMrec = true;
    shellLink->bigBannerShown();
    co_await seconds(0.03f);
    Ads::HideBanner();
    co_await seconds(bannerExitTime);
    showMrecAt(Pos);
}

void NoAdsShowOnPanal::onEnable() {
    shellLink->panelOpenChanged(true);
}

void NoAdsShowOnPanal::onDisable() {
    shellLink->panelOpenChanged(false);
}

void NativeAdController::hideAd() {
    object().setActive(false);
}

} // namespace fb
