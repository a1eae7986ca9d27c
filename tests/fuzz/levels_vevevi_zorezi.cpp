// Vevevi Zorezi's level files: a heading line for each level, and its pieces on the indented lines below. An input
// replaces one of the files that the game reads, and the rest stay as shipped. Its first byte chooses: the lowest bit
// the file, in the order of their paths, and the others which of the levels that the input's file holds is played.
// The game then starts afresh at that level, shoots once and watches the shot, and must play on or stop with an error
// that names the file.
#include "engine/assets/asset_error.hpp"
#include "fuzz/fuzz.hpp"
#include "games/shooting/vevevi_zorezi/controller.hpp"
#include "games/shooting/vevevi_zorezi/game_play.hpp"
#include "games/shooting/vevevi_zorezi/levels.hpp"
#include "games/shooting/vevevi_zorezi/pieces.hpp"
#include "games/shooting/vevevi_zorezi/player_controller.hpp"
#include "harness/harness.hpp"

#include <array>
#include <cmath>

using namespace fb;
using namespace fb::vevevi_zorezi;

namespace {

/// Those that the game reads, in the order of their paths.
constexpr std::array<const char*, 2> files = {"vevevi_zorezi/levels/far/later.txt", "vevevi_zorezi/levels/first.txt"};

std::array<std::string, files.size()>& shipped() {
    static std::array<std::string, files.size()> contents;
    return contents;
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

/// Up and to the right of the hand, over the pieces that most levels put there.
void shootOnce(Harness& game) {
    if (!game.waitUntil([] { return controller().CanPlayOn; }, 3)) return;
    game.down(atWorld(Vec2(shooter().handPos->position()) + Vec2{2, 0.6f}));
    game.frames(2);
    game.up();
    game.wait(2);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::vector<std::string> paths(files.begin(), files.end());
    fuzz::useOwnContent(argc, argv, paths);
    for (std::size_t index = 0; index < files.size(); ++index) shipped()[index] = fuzz::readContent(files[index]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1;
    const std::size_t chosen = data[0] % files.size();
    const std::string input = fuzz::text(data + 1, size - 1);
    int level = 1;
    bool taken = true;
    try {
        const std::vector<Level> levels = parseLevels(input, files[chosen]);
        checkLevels(levels);
        if (!levels.empty()) level = levels[data[0] / files.size() % levels.size()].number;
    } catch (const AssetError&) {
        // Every level is read from both files, so that the first must stop with the error, and there is no shot.
        taken = false;
    }
    for (std::size_t index = 0; index < files.size(); ++index) {
        fuzz::writeContent(files[index], index == chosen ? input : shipped()[index]);
    }
    fuzz::playAfresh(
        [level, taken](Harness& game) {
            startAt(game, level);
            if (taken) {
                shootOnce(game);
            } else {
                game.wait(1);
            }
        },
        {files[chosen]});
    return 0;
}
