// A game's level files as an asset pack delivers them. Each input is written over every file whose path begins with
// FIDDLEBOX_FUZZ_FILES, and the game starts afresh and opens FIDDLEBOX_FUZZ_SCENE, which must play on or stop with
// an error that names one of the files.
//
// With FIDDLEBOX_FUZZ_ONE_FILE, an input replaces one file only: its first byte chooses which, counting the files in
// the order of their paths, and the rest of it is the file; the others stay as shipped. This suits a game whose files
// each hold a different kind of record.
//
// With FIDDLEBOX_FUZZ_PLAY, the target's own source defines `playScene`, for a game that reads a file only in a part
// of the scene that a fresh start does not reach.
#include "engine/assets/assets.hpp"
#include "fuzz/fuzz.hpp"
#include "harness/harness.hpp"

#include <fmt/format.h>

#include <algorithm>

using namespace fb;

namespace {

std::vector<std::string>& files() {
    static std::vector<std::string> paths;
    return paths;
}

/// Each file as shipped, in the order of `files`.
std::vector<std::string>& shipped() {
    static std::vector<std::string> contents;
    return contents;
}

#ifdef FIDDLEBOX_FUZZ_ONE_FILE
constexpr bool oneFile = true;
#else
constexpr bool oneFile = false;
#endif

} // namespace

#ifdef FIDDLEBOX_FUZZ_PLAY
/// Starts the game and plays on until `file` has been read. `choice` is the rest of the first byte, after the file.
void playScene(Harness& game, const std::string& file, unsigned choice);
#else
void playScene(Harness& game, const std::string& /*file*/, unsigned /*choice*/) {
    game.launch(FIDDLEBOX_FUZZ_SCENE);
    game.wait(1);
}
#endif

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    files() = assets::list(FIDDLEBOX_FUZZ_FILES);
    std::ranges::sort(files());
    if (files().empty()) fuzz::finding(fmt::format("There are no files {}", FIDDLEBOX_FUZZ_FILES));
    fuzz::useOwnContent(argc, argv, files());
    for (const std::string& file : files()) shipped().push_back(fuzz::readContent(file));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!oneFile) {
        for (const std::string& file : files()) fuzz::writeContent(file, fuzz::text(data, size));
        fuzz::playAfresh([](Harness& game) { playScene(game, files().front(), 0); }, files());
        return 0;
    }
    if (size == 0) return -1;
    const std::size_t chosen = data[0] % files().size();
    for (std::size_t index = 0; index < files().size(); ++index) {
        fuzz::writeContent(files()[index], index == chosen ? fuzz::text(data + 1, size - 1) : shipped()[index]);
    }
    const unsigned choice = data[0] / files().size();
    fuzz::playAfresh([&](Harness& game) { playScene(game, files()[chosen], choice); }, {files()[chosen]});
    return 0;
}
