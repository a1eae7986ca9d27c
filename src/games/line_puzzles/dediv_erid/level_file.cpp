/*
 * Turns the comma-separated text of a level, and of its tutorial if there is one, into a
 * LevelFile. readLevel fetches both texts, with a missing file read as empty text, and parseLevel
 * checks the numbers and puts the start block first.
 */
#include "games/line_puzzles/dediv_erid/level_file.hpp"

#include "engine/assets/assets.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace fb::dediv_erid {
namespace {

constexpr int longestSide = 100;

/// Empty unless every entry is a whole number.
std::vector<int> parseNumbers(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    std::vector<int> numbers;
    // The bound includes text.size(), so empty text or a trailing comma gives one empty entry,
    // which fails to parse and rejects the whole text.
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        std::string_view entry = text.substr(from, comma - from);
        entry.remove_prefix(std::min(entry.find_first_not_of(blanks), entry.size()));
        entry = entry.substr(0, entry.find_last_not_of(blanks) + 1);
        const char* end = entry.data() + entry.size();
        const auto [reached, error] = std::from_chars(entry.data(), end, numbers.emplace_back());
        // from_chars stops quietly at the first odd character, so "12x" is caught by the second
        // test.
        if (error != std::errc() || reached != end) return {};
        from = comma + 1;
    }
    return numbers;
}

std::string textOf(std::string_view folder, std::string_view kind, int number) {
    const std::string path = fmt::format("data/virevuv/{}/{}_{}", folder, kind, number);
    return assets::exists(path) ? assets::text(path) : std::string();
}

} // namespace

std::optional<LevelFile> parseLevel(std::string_view level, std::string_view tutorial) {
    const std::vector<int> numbers = parseNumbers(level);
    // Width, height and at least the start block.
    if (numbers.size() < 3) return std::nullopt;
    LevelFile file{numbers[0], numbers[1], {numbers.begin() + 2, numbers.end()}, parseNumbers(tutorial)};
    if (std::min(file.width, file.height) < 1 || std::max(file.width, file.height) > longestSide) return std::nullopt;

    const auto offGrid = [&file](int cell) { return cell < 0 || cell >= file.width * file.height; };
    // Tested before the erase below, which would otherwise drop a bad start and let another cell
    // take its place.
    if (offGrid(file.blocks.back())) return std::nullopt;
    std::erase_if(file.blocks, offGrid);
    // The file names the start block last. On a 3 by 3 board, 0, 1, 12, 4 loses 12 and becomes 4,
    // 0, 1.
    std::ranges::rotate(file.blocks, file.blocks.end() - 1);
    return file;
}

std::optional<LevelFile> readLevel(std::string_view folder, int number) {
    return parseLevel(textOf(folder, "Level", number), textOf(folder, "Toturial", number));
}

} // namespace fb::dediv_erid
