// A game's level files as an asset pack delivers them. Each input is written over every file whose path begins with
// FIDDLEBOX_FUZZ_FILES, and the game starts afresh and opens FIDDLEBOX_FUZZ_SCENE, which must play on or stop with
// an error that names one of the files.
#include "engine/assets/assets.hpp"
#include "fuzz/fuzz.hpp"
#include "harness/harness.hpp"

#include <fmt/format.h>

using namespace fb;

namespace {

std::vector<std::string>& files() {
    static std::vector<std::string> paths;
    return paths;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    files() = assets::list(FIDDLEBOX_FUZZ_FILES);
    if (files().empty()) fuzz::finding(fmt::format("There are no files {}", FIDDLEBOX_FUZZ_FILES));
    fuzz::useOwnContent(argc, argv, files());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const std::string& file : files()) fuzz::writeContent(file, fuzz::text(data, size));
    fuzz::playAfresh(FIDDLEBOX_FUZZ_SCENE, files());
    return 0;
}
