// Vevevi Zorezi's level files: a heading line for each level, and its pieces on the indented lines below. An input
// replaces one of the files that the game reads, and the rest stay as shipped. Its first byte chooses: the lowest bit
// the file, in the order of their paths, and the others which level is played, among those that the input's file
// holds and that no file read after it replaces. The game then starts afresh at that level, shoots once and watches
// the shot, and must play on or stop with an error that names the file.
#include "engine/assets/asset_error.hpp"
#include "fuzz/fuzz.hpp"
#include "games/shooting/vevevi_zorezi/controller.hpp"
#include "games/shooting/vevevi_zorezi/game_play.hpp"
#include "games/shooting/vevevi_zorezi/levels.hpp"
#include "games/shooting/vevevi_zorezi/pieces.hpp"
#include "games/shooting/vevevi_zorezi/player_controller.hpp"
#include "harness/harness.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace fb;
using namespace fb::vevevi_zorezi;

namespace {

/// Those that the game reads, in the order of their paths, as the seeds number them.
std::vector<std::string>& files() {
    static std::vector<std::string> paths;
    return paths;
}

/// Each file as shipped, in the order of `files`.
std::vector<std::string>& shipped() {
    static std::vector<std::string> contents;
    return contents;
}

/// The numbers of the levels that the files read after each one hold as shipped, in the order of `files`.
std::vector<std::set<int>>& replacedLater() {
    static std::vector<std::set<int>> numbers;
    return numbers;
}

std::ptrdiff_t readingPosition(const std::string& file) {
    return std::ranges::find(levelFiles, file) - levelFiles.begin();
}

void checkLevels(const std::vector<Level>& levels) {
    for (const Level& level : levels) {
        if (level.number < 1 || level.number > levelCount) fuzz::finding("a level's number is out of range");
        for (const Piece& piece : level.pieces) {
            const PieceKind* kind = findPieceKind(piece.kind);
            if (!kind || piece.numbers.size() != kind->numberCount) fuzz::finding("a piece was taken malformed");
            for (const float number : piece.numbers) {
                if (!std::isfinite(number)) fuzz::finding("a piece lies nowhere");
            }
        }
    }
}

/// As a player who has come this far, past the tutorial.
void startAt(Harness& game, int level) {
    game.set(keys::position, level - 1);
    game.set(keys::tutorialSeen, 1);
    game.launch(sceneOfLevel(level));
}

/// Up and to the right of the hand, over the pieces that most levels put there. A level that the game took must
/// come into play, unless the game stopped on an error while it built the level.
void shootOnce(Harness& game) {
    if (!game.waitUntil([] { return controller().CanPlayOn; }, 5)) {
        if (game.errors.empty()) fuzz::finding("a level that was taken never comes into play");
        return;
    }
    game.down(atWorld(Vec2(shooter().handPos->position()) + Vec2{2, 0.6f}));
    game.frames(2);
    game.up();
    game.wait(2);
}

/// The number of the level to play, among those that the input's file holds and that the game takes from it.
std::optional<int> ownLevel(const std::string& input, std::size_t chosen, std::size_t choice) {
    std::vector<Level> levels;
    try {
        levels = parseLevels(input, files()[chosen]);
    } catch (const AssetError&) {
        // Every level is read from both files, so that the game must stop with the error, and there is no shot.
        return std::nullopt;
    }
    checkLevels(levels);
    std::vector<int> numbers;
    for (const Level& level : levels) {
        if (!replacedLater()[chosen].contains(level.number)) numbers.push_back(level.number);
    }
    std::ranges::sort(numbers);
    numbers.erase(std::ranges::unique(numbers).begin(), numbers.end());
    if (numbers.empty()) return std::nullopt;
    return numbers[choice % numbers.size()];
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    files().assign(levelFiles.begin(), levelFiles.end());
    std::ranges::sort(files());
    fuzz::useOwnContent(argc, argv, files());
    for (const std::string& file : files()) shipped().push_back(fuzz::readContent(file));
    for (const std::string& file : files()) {
        std::set<int>& numbers = replacedLater().emplace_back();
        for (std::size_t index = 0; index < files().size(); ++index) {
            if (readingPosition(files()[index]) <= readingPosition(file)) continue;
            for (const Level& level : parseLevels(shipped()[index], files()[index])) numbers.insert(level.number);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1;
    const std::size_t chosen = data[0] % files().size();
    const std::string& file = files()[chosen];
    const std::string input = fuzz::text(data + 1, size - 1);
    const std::optional<int> own = ownLevel(input, chosen, data[0] / files().size());
    for (std::size_t index = 0; index < files().size(); ++index) {
        fuzz::writeContent(files()[index], index == chosen ? input : shipped()[index]);
    }
    fuzz::playAfresh(
        [own](Harness& game) {
            // The first level stands in when the file holds none of its own; it is played without a shot.
            startAt(game, own.value_or(1));
            if (own) {
                shootOnce(game);
            } else {
                game.wait(1);
            }
        },
        {file});
    return 0;
}
