#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace fb::settings {

using Value = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

} // namespace fb::settings
