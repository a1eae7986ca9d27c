#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace fb::settings {

/// A number in the file beyond what the game's getters can give, a whole number beyond `int` or a real beyond `float`,
/// is kept as it is under a type of its own. It then reads as the fallback, as any entry read as another type does.
using Value = std::variant<int, float, std::string, std::int64_t, double>;
using Entries = std::map<std::string, Value, std::less<>>;

} // namespace fb::settings
