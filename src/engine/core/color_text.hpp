#pragma once

#include "engine/core/color.hpp"

#include <optional>
#include <string_view>

namespace fb {

/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> parseHexColor(std::string_view text);

} // namespace fb
