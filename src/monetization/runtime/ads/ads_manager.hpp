#pragma once

#include "engine/core/event.hpp"
#include "monetization/runtime/ads/ad_types.hpp"

#include <cstdint>

/// Chooses the network for each advertisement: the first that has one ready, MAX before AdMob. It remembers whether
/// a banner or a medium rectangle is wished for, so that one which loads later still appears. Main thread only.
namespace fb::AdsManager {

/// The networks are set up and started two seconds later.
void Initialize();
bool IsInitialized();
void Dispose();

void ShowBanner();
void HideBanner();
void DestroyBanner();
bool BannerStatus();

void ShowMRec(BannerPosition bannerPosition);
void HideMRec();
void DestroyMRec();
void RepositionMRec(MRecPosition newPosition);
bool MRecStatus();
/// Counts the calls that showed, hid or destroyed a medium rectangle, so that a caller can tell whether another has
/// been at it since.
std::uint64_t MRecRequests();
/// Where the last medium rectangle was shown, and where a late one will be.
BannerPosition StorePosition();

/// Takes both views away for an app-open advertisement, and brings back those that were wished for.
void HideAllBanners();
void ResumeAllBanners();

bool HasInterstitialFixed();
/// With none ready nothing happens, and `onAdClosed` is not called.
void ShowInterstitial(const std::string& placementName, Action onAdClosed = {});
void ShowRewarded(const std::string& placementName, Action UserReward);
void ExtendInterstitialTime();

/// For a return to the foreground.
void ShowAppOpen();
/// Opens or closes the start-up window, in which the first app-open advertisement to load is shown at once.
void ShowAppOpenOnLoad(bool value);
/// Keeps app-open advertisements away for the next second of game time.
void ExtendAppOpenTime();

} // namespace fb::AdsManager
