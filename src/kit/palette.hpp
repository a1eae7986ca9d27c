#pragma once

#include "engine/core/color.hpp"

#include <array>
#include <string_view>

namespace fb::kit {

/// One colour of the house in its three shades. The name picks the pictures that are baked in it.
struct Hue {
    std::string_view name;
    Color light;
    Color main;
    Color lip;
};

inline constexpr Hue coral{"coral", rgb(0xFF8A80), rgb(0xF0476B), rgb(0xB82652)};
inline constexpr Hue amber{"amber", rgb(0xFFD966), rgb(0xFFA62B), rgb(0xC96F0A)};
inline constexpr Hue mint{"mint", rgb(0x7BE8A8), rgb(0x22B87A), rgb(0x13805A)};
inline constexpr Hue sky{"sky", rgb(0x7FD4FF), rgb(0x2F8CF0), rgb(0x1B5CB8)};
inline constexpr Hue violet{"violet", rgb(0xC3A1FF), rgb(0x8257F2), rgb(0x5434B8)};
inline constexpr Hue ink{"ink", rgb(0x3A3785), rgb(0x1E1B4B), rgb(0x120F33)};
inline constexpr Hue cream{"cream", rgb(0xFFF7E8), rgb(0xFFF7E8), rgb(0xE3CFAF)};

inline constexpr std::array brightHues{coral, amber, mint, sky, violet};

/// Secondary text, on cream and on ink.
inline constexpr Color mutedOnLight = rgb(0x7773B3);
inline constexpr Color mutedOnDark = rgb(0xA9A4E8);

/// Nothing that a player needs lies in a top corner of this size, or in the strip of the banner.
inline constexpr float cornerSize = 200;
inline constexpr float bannerHeight = 170;

} // namespace fb::kit
