/*
 * Turns the level files' text into `Level` records that can be looked up by number. A line is a
 * remark, a heading or an indented row of pieces, and a row goes to the last heading above it. The
 * parsers throw `std::invalid_argument`, to which `parseLevels` adds the file and line. The result
 * is kept until `forgetLevels`.
 */
#include "games/shooting/vevevi_zorezi/levels.hpp"

#include "engine/assets/asset_error.hpp"
#include "engine/assets/assets.hpp"
#include "games/shooting/vevevi_zorezi/pieces.hpp"

#include <optional>
#include <sstream>

namespace fb::vevevi_zorezi {
namespace {

/// As many as the bar has room for.
constexpr int mostBullets = 7;

Level parseHeading(std::istringstream line) {
    Level level;
    char plus = 0;
    // "3 2+1 Twins" gives number 3, 2 plain, 1 golden and the title "Twins". A failed read leaves
    // the stream failed, so the one `getline` check below also catches bad numbers and an absent
    // title.
    line >> level.number >> level.plainBullets >> plus >> level.goldenBullets >> std::ws;
    if (!std::getline(line, level.title) || plus != '+' || level.number < 1 || level.number > levelCount) {
        throw std::invalid_argument("a heading is a level's number, plain+golden bullets and a title");
    }
    // With 5 plain bullets, up to 2 golden ones pass. Subtracting cannot overflow, as a sum of two
    // huge counts could.
    if (level.plainBullets < 1 || level.goldenBullets < 0 || level.goldenBullets > mostBullets - level.plainBullets) {
        throw std::invalid_argument(
            fmt::format("a level has 1 to {} bullets, and a plain one among them", mostBullets));
    }
    return level;
}

bool fitsArena(float number) {
    return number >= 0 && number <= arenaSize.y;
}

Piece parsePiece(std::istringstream words) {
    Piece piece;
    words >> piece.kind;
    for (float number = 0; words >> number;) piece.numbers.push_back(number);
    const PieceKind* kind = findPieceKind(piece.kind);
    if (!kind) throw std::invalid_argument(fmt::format("there is no piece \"{}\"", piece.kind));
    // Reading stops at the first word that is no number. Only at the end of the text is `eof` set,
    // so "crate 4 x" is refused.
    if (!words.eof() || piece.numbers.size() != kind->numberCount) {
        throw std::invalid_argument(fmt::format("\"{}\" takes {} numbers", piece.kind, kind->numberCount));
    }
    if (!std::ranges::all_of(piece.numbers, fitsArena)) {
        throw std::invalid_argument(fmt::format("\"{}\" lies outside the arena", piece.kind));
    }
    return piece;
}

void parseLine(const std::string& line, std::vector<Level>& levels) {
    if (line.empty() || line.front() == '#') return;
    if (line.front() != ' ' || levels.empty()) return levels.push_back(parseHeading(std::istringstream(line)));
    std::istringstream pieces(line);
    for (std::string words; std::getline(pieces, words, ';');) {
        levels.back().pieces.push_back(parsePiece(std::istringstream(words)));
    }
}

/// Read on first use after each start of the game, so that a start after the files have changed reads them again.
std::optional<std::vector<Level>>& readLevels() {
    static std::optional<std::vector<Level>> levels;
    return levels;
}

std::vector<Level> loadLevels() {
    // One entry more than there are levels, so that a number is its own index. Numbers that no
    // file fills keep `number` 0.
    std::vector<Level> byNumber(levelCount + 1);
    for (const char* file : levelFiles) {
        for (const Level& level : parseLevels(assets::text(file), file)) byNumber[level.number] = level;
    }
    return byNumber;
}

} // namespace

std::vector<Level> parseLevels(const std::string& text, std::string_view file) {
    std::vector<Level> levels;
    std::istringstream lines(text);
    int lineNumber = 1;
    for (std::string line; std::getline(lines, line); ++lineNumber) {
        try {
            parseLine(line, levels);
        } catch (const std::invalid_argument& fault) {
            throw AssetError(fmt::format("{}, line {}: {}", file, lineNumber, fault.what()));
        }
    }
    return levels;
}

const std::vector<Level>& allLevels() {
    std::optional<std::vector<Level>>& levels = readLevels();
    // If loading throws, nothing is stored and the next call tries again.
    if (!levels) return levels.emplace(loadLevels());
    return *levels;
}

// References that `allLevels` returned earlier dangle after this.
void forgetLevels() {
    readLevels().reset();
}

} // namespace fb::vevevi_zorezi
