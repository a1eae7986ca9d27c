/*
 * Passes calls on to the monetization runtime's managers for advertisements, analytics and remote
 * settings, and keeps no state of its own. Medium-rectangle calls also set a flag in
 * `AppConstants` before the manager runs. Interstitial and rewarded calls first open a short
 * screen-change window, and an event given by type is turned into its name and sent by the text
 * overload.
 */
#include "monetization/app/services.hpp"

#include "engine/ui/screen_change.hpp"
#include "monetization/runtime/ads/ads_manager.hpp"
#include "monetization/runtime/analytics/analytics_manager.hpp"
#include "monetization/runtime/remote/remote_config_manager.hpp"
#include "tuning/app_constants.hpp"

#include <array>

namespace fb {
namespace {

/// A full-screen advertisement covers the game within a frame or two of being asked for; until then, and for a moment
/// after, a second tap asks for nothing more.
constexpr double adArrivalSeconds = 0.1;

} // namespace

std::string nameOf(AnalyticsType type) {
    // The list follows the order of the enumerators, so GameTimeSpent, number 2, reads the third
    // text; `at` throws for a number beyond the list.
    constexpr std::array names{"Extras", "GameDataProduction", "GameTimeSpent"};
    return names.at(static_cast<std::size_t>(type));
}

namespace MonetizationServices {

void Ads::ShowBanner() {
    AdsManager::ShowBanner();
}

void Ads::HideBanner() {
    AdsManager::HideBanner();
}

void Ads::ShowMrec(BannerPosition bannerPosition) {
    AppConstants->IsMrectNotShwoing = true;
    AdsManager::ShowMRec(bannerPosition);
}

void Ads::HideMrec() {
    AppConstants->IsMrectNotShwoing = false;
    AdsManager::HideMRec();
}

bool Ads::HasInterstitialFixed() {
    return AdsManager::HasInterstitialFixed();
}

void Ads::ShowInterstitial(const std::string& placementName, Action onAdClose) {
    // Comes before the manager looks for an advertisement, so the window opens even when none is
    // ready.
    ui::changeScreenFor(adArrivalSeconds);
    AdsManager::ShowInterstitial(placementName, std::move(onAdClose));
}

void Ads::ShowRewarded(Action onRewarded, const std::string& placementName) {
    ui::changeScreenFor(adArrivalSeconds);
    AdsManager::ShowRewarded(placementName, std::move(onRewarded));
}

void Ads::ExtendAppOpenTime() {
    AdsManager::ExtendAppOpenTime();
}

void Analytics::SendEvent(const std::string& eventName, const std::vector<std::string>& parameters) {
    monetization::AnalyticsManager::SendAppMetricaEvent(eventName, parameters);
}

void Analytics::SendEvent(AnalyticsType type, const std::vector<std::string>& parameters) {
    SendEvent(nameOf(type), parameters);
}

void Remote::AddOrUpdateValue(const std::string& key, const std::variant<bool, int, std::string>& value) {
    // `visit` calls with the held alternative's own type, so a bool reaches the manager as a bool
    // and not as an int.
    std::visit([&](const auto& held) { monetization::RemoteConfigManager::AddOrUpdateValue(key, held); }, value);
}

template <class T>
T Remote::GetRemoteValue(const std::string& key) {
    return monetization::RemoteConfigManager::GetRemoteValue<T>(key).Value;
}

// The template's body is in this file alone, so a type missing from this list fails to link
// elsewhere.
template bool Remote::GetRemoteValue(const std::string&);
template int Remote::GetRemoteValue(const std::string&);
template float Remote::GetRemoteValue(const std::string&);
template std::string Remote::GetRemoteValue(const std::string&);

} // namespace MonetizationServices
} // namespace fb
