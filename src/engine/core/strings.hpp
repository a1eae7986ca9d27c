#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fb {

/// The pieces between separators, empty ones included: "a,,b" gives three and "" gives one.
std::vector<std::string> split(std::string_view text, char separator);

} // namespace fb
