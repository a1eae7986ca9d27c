/*
 * Declares the factories that build the MAX units behind the common AdUnit type, so that the
 * concrete classes stay private to their source files.
 */
#pragma once

#include "monetization/runtime/ads/ad_units.hpp"
#include "monetization/runtime/ads/metica_layer.hpp"

#include <memory>

namespace fb::monetization {

/// The layer must outlive the units.
std::unique_ptr<AdUnit> makeApplovinInterstitial(AdNetworkMetica& metica);
std::unique_ptr<AdUnit> makeApplovinRewarded(AdNetworkMetica& metica);
std::unique_ptr<AdUnit> makeApplovinAppopen();
std::unique_ptr<AdUnit> makeApplovinBanner();
std::unique_ptr<AdUnit> makeApplovinMRec();

} // namespace fb::monetization
