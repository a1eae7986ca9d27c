#pragma once

#include <string>
#include <vector>

namespace fb::app {

/// Every scene of the collection, whether or not its game is in this build. A scene's place is its build index.
[[nodiscard]] std::vector<std::string> catalogue();

/// Calls `install()` of each game in this program. The build generates it.
void installGames();

} // namespace fb::app
