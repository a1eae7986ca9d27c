#pragma once

#include "engine/core/event.hpp"
#include "monetization/runtime/ads/ad_types.hpp"
#include "tuning/game_type.hpp"

#include <concepts>
#include <string>
#include <variant>
#include <vector>

namespace fb {

/// The name of a game's analytics event.
enum class AnalyticsType { Extras, GameDataProduction, GameTimeSpent };
std::string nameOf(AnalyticsType type);

/// The one door through which games and the shell reach the monetization runtime.
namespace MonetizationServices {

/// A callback may come after its scene has gone, so make it with `callback(*this, &Game::method)`.
namespace Ads {

void ShowBanner();
void HideBanner();
void ShowMrec(BannerPosition bannerPosition);
void HideMrec();
/// Whether an interstitial is ready now. It starts no load.
bool HasInterstitialFixed();
/// With none ready, or one that fails to show, `onAdClose` is never called: keep a wait of your own.
void ShowInterstitial(const std::string& placementName, Action onAdClose = {});
/// `onRewarded` is called once if the player earns the reward. With no advertisement to show, a toast says why.
void ShowRewarded(Action onRewarded, const std::string& placementName);
/// Call it before opening an outside page, so that no app-open advertisement greets the player's return.
void ExtendAppOpenTime();

} // namespace Ads

namespace Analytics {

/// The list travels nested: a, b, c gives {"a":{"b":"c"}}.
void SendEvent(const std::string& eventName, const std::vector<std::string>& parameters);
void SendEvent(AnalyticsType type, const std::vector<std::string>& parameters);

} // namespace Analytics

namespace Remote {

void AddOrUpdateValue(const std::string& key, const std::variant<bool, int, std::string>& value);
/// The fetched value, else the registered default, else zero. T is bool, int, float or std::string.
template <class T>
T GetRemoteValue(const std::string& key);

} // namespace Remote
} // namespace MonetizationServices

namespace detail {
template <class Item>
std::string eventItem(const Item& item) {
    if constexpr (std::same_as<Item, GameType>) {
        return nameOf(item);
    } else if constexpr (std::integral<Item>) {
        return std::to_string(item);
    } else {
        return std::string(item);
    }
}
} // namespace detail

/// Sends "GameDataProduction" with texts, whole numbers and game types: `sendGameEvent("Snooker", level, "Start")`.
template <class... Items>
void sendGameEvent(const Items&... items) {
    MonetizationServices::Analytics::SendEvent(AnalyticsType::GameDataProduction, {detail::eventItem(items)...});
}

} // namespace fb
