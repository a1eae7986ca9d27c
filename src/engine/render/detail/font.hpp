#pragma once

#include "engine/render/text_layout.hpp"

#include <cstdint>
#include <vector>

/// The game's typeface. Measures are shares of the font size.
namespace fb::font {

constexpr float lineHeight = 1.18f;
/// From the top of a line down to its baseline. It puts capitals and digits in the middle of the line.
constexpr float ascent = 0.94f;

constexpr int fieldPixelsPerEm = 64;
/// How far a distance field reaches on either side of the outline.
constexpr int fieldReachPixels = 12;
constexpr float fieldReach = static_cast<float>(fieldReachPixels) / fieldPixelsPerEm;

/// A letter as distances to its outline, which stay sharp at any size: 128 on the outline, more inside.
struct DistanceField {
    int width = 0;
    int height = 0;
    /// The bottom left corner, from the pen.
    Vec2 origin{0, 0};
    /// Bottom row first.
    std::vector<std::uint8_t> values;
};

/// How far the pen moves. A letter that the typeface lacks takes no room.
float advance(char32_t code, FontWeight weight);

/// What is added to the advance when one letter follows another, as in "To".
float kerning(char32_t first, char32_t second, FontWeight weight);

/// Empty for a blank or missing letter.
DistanceField distanceField(char32_t code, FontWeight weight);

} // namespace fb::font
