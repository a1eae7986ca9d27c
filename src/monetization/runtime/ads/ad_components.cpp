#include "monetization/runtime/ads/ad_components.hpp"

#include "engine/core/object.hpp"
#include "engine/core/per_run.hpp"
#include "engine/input/claims.hpp"
#include "monetization/runtime/ads/ads_manager.hpp"

namespace fb {
namespace {

PerRun<bool> awaitingFirstTouch{true};

} // namespace

void RewardedAdAdapter::CallRewardedAd() {
    AdsManager::ShowRewarded(PlacementName, callback(*this, &RewardedAdAdapter::grantReward));
}

void AvoidAppOpen::start() {
    object().setActive(*awaitingFirstTouch);
}

void AvoidAppOpen::update() {
    // The first touch anywhere counts, a form's included: the player is there.
    if (!*awaitingFirstTouch || input::allTouches().empty()) return;
    *awaitingFirstTouch = false;
    object().setActive(false);
    AdsManager::ShowAppOpenOnLoad(false);
}

} // namespace fb
