/*
 * Defines the values that the ad units, the networks and the manager exchange: formats, positions,
 * sizes and the record of one paid impression.
 */
#pragma once

#include <string>
#include <string_view>

namespace fb {

// `nameOf` indexes its list by these numbers, so a new format needs its text in the same place.
enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, MRec, CollapsibleBanner };
enum class BannerPosition { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight, Center };
// The first seven must keep the order of `BannerPosition`, since `toMRecPosition` casts between
// the two.
enum class MRecPosition { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight, Center, CenterLeft, CenterRight };
enum class BannerSize { Adaptive, Simple_320x50 };

std::string_view nameOf(AdFormat format);
std::string_view nameOf(BannerPosition position);
std::string_view nameOf(MRecPosition position);
std::string_view nameOf(BannerSize size);

/// The position of the same name; a number that names none gives `Bottom`.
MRecPosition toMRecPosition(BannerPosition position);

/// One paid impression.
struct AdRevenueInfo {
    fb::AdFormat AdFormat;
    std::string Platform;
    std::string AdSource;
    std::string AdUnitName;
    double Revenue = 0;
    std::string Currency = "USD";
    std::string AdPlacement;

    std::string toText() const;
};

} // namespace fb
