/*
 * Gives the advertisement enumerations their texts, and converts a banner position to a
 * medium-rectangle position, which is also how banner positions get their names.
 */
#include "monetization/runtime/ads/ad_types.hpp"

#include <fmt/format.h>

#include <array>

namespace fb {

std::string_view nameOf(AdFormat format) {
    // In enumerator order; a number beyond the list makes `at` throw.
    constexpr std::array names{"Interstitial", "Rewarded", "AppOpen", "Banner", "MRec", "CollapsibleBanner"};
    return names.at(static_cast<std::size_t>(format));
}

std::string_view nameOf(BannerPosition position) {
    // A number that names no banner position therefore reads "Bottom" instead of throwing.
    return nameOf(toMRecPosition(position));
}

std::string_view nameOf(MRecPosition position) {
    constexpr std::array names{"Top",         "TopLeft", "TopRight",   "Bottom",     "BottomLeft",
                               "BottomRight", "Center",  "CenterLeft", "CenterRight"};
    return names.at(static_cast<std::size_t>(position));
}

std::string_view nameOf(BannerSize size) {
    return size == BannerSize::Adaptive ? "Adaptive" : "Simple_320x50";
}

MRecPosition toMRecPosition(BannerPosition position) {
    const bool isNamed = position >= BannerPosition::Top && position <= BannerPosition::Center;
    // The cast keeps the name because both enumerations start with the same seven: TopRight is 2
    // in each, while 9 becomes Bottom.
    return isNamed ? static_cast<MRecPosition>(position) : MRecPosition::Bottom;
}

std::string AdRevenueInfo::toText() const {
    return fmt::format(
        "AdFormat: {}, Platform: {}, AdSource: {}, AdUnitName: {}, Revenue: {}, Currency: {}, AdPlacement: {}",
        nameOf(AdFormat), Platform, AdSource, AdUnitName, Revenue, Currency, AdPlacement);
}

} // namespace fb
