/*
 * Turns a hex colour into a Color, and returns nothing for a wrong length, a missing # or a
 * character that is not a hex digit.
 */
#include "engine/core/color_text.hpp"

#include <charconv>
#include <cstdint>

namespace fb {

std::optional<Color> parseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#FF000080" gives the colour FF0000 and an alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? rgb(value) : rgb(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

} // namespace fb
