#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace fb::dediv_erid {

/// A board as its files give it. A cell's number is row x width + column, from the top left.
struct LevelFile {
    int width = 0;
    int height = 0;
    /// The start block first.
    std::vector<int> blocks;
    /// Empty for a level without a tutorial file.
    std::vector<int> solution;
};

/// Nothing for a malformed level. A malformed tutorial leaves the solution empty.
std::optional<LevelFile> parseLevel(std::string_view level, std::string_view tutorial = {});
std::optional<LevelFile> readLevel(std::string_view folder, int number);

} // namespace fb::dediv_erid
