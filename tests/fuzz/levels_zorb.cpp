// ZORB's level files, JSON with the pictures and lines of a scene and the stroke that the player draws. A level that
// the reader takes is then played, written over every level file.
#include "engine/assets/asset_error.hpp"
#include "engine/assets/assets.hpp"
#include "fuzz/fuzz.hpp"
#include "modes/zorb/levels/level.hpp"

using namespace fb;

namespace {

std::vector<std::string>& files() {
    static std::vector<std::string> paths;
    return paths;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    files() = assets::list("zorb/levels/");
    fuzz::useOwnContent(argc, argv, files());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::text(data, size);
    try {
        const zorb::Level level = zorb::Level::read(Data::parse(input, "zorb/levels/1.json"));
        if (level.tickDelay < 1) fuzz::finding("the timeline was given no time");
    } catch (const AssetError&) {
        return 0;
    }
    for (const std::string& file : files()) fuzz::writeContent(file, input);
    fuzz::playAfresh("ZORB_Gameplay", files());
    return 0;
}
