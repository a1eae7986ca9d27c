/*
 * Turns the banner of one placement on and off together with the component itself.
 */
#include "monetization/app/in_game_banner.hpp"

#include "platform/in_game_ads.hpp"

namespace fb {

void InGameBanner::onEnable() {
    platform::inGameAds().setBannerVisible(placement, true);
}

void InGameBanner::onDisable() {
    platform::inGameAds().setBannerVisible(placement, false);
}

} // namespace fb
