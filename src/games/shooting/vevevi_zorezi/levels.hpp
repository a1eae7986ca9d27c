#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace fb::vevevi_zorezi {

/// One thing in a level. Its numbers are in the arena's units: 10 across and 13 up, from the floor's left end.
struct Piece {
    std::string kind;
    std::vector<float> numbers;
};

struct Level {
    int number = 0;
    int plainBullets = 0;
    int goldenBullets = 0;
    /// Written over the arena: a name, or the lesson of a level that brings something new.
    std::string title;
    std::vector<Piece> pieces;
};

/// In the order they are read: a level in a later file takes the place of one with the same number before it.
inline constexpr std::array<const char*, 2> levelFiles = {"vevevi_zorezi/levels/first.txt",
                                                          "vevevi_zorezi/levels/far/later.txt"};

/// Reads levels in the form that content/vevevi_zorezi/levels/first.txt describes. Throws an `AssetError` that names
/// the file and the line.
std::vector<Level> parseLevels(const std::string& text, std::string_view file);

/// By number. The entry at 0 is empty.
const std::vector<Level>& allLevels();
/// Makes the next `allLevels` read the files again. Each start of the game does so.
void forgetLevels();

} // namespace fb::vevevi_zorezi
