#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace fb::monetization {

/// The finite number that a whole text spells, with "." as the decimal point whatever the device's locale.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

} // namespace fb::monetization
