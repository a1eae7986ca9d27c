// Grid Clear's board template, that every save is written from. Each input is written over the template, and the
// game starts afresh and opens the play screen, which must play on or stop with an error that names the template. A
// game saved from a template that was taken must be read back.
#include "fuzz/fuzz.hpp"
#include "games/board/grid_clear/saved_game.hpp"
#include "harness/harness.hpp"

#include <algorithm>

using namespace fb;
using namespace fb::grid_clear;

namespace {

const std::vector<std::string> files{"grid_clear/data/BoardTemplate.xml"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::useOwnContent(argc, argv, files);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeContent(files.front(), fuzz::text(data, size));
    Harness& game = fuzz::game();
    game.quit();
    game.store.clear();
    game.record.clear();
    try {
        game.launch("GridClear");
        game.wait(1);
    } catch (const std::exception& stopped) {
        if (game.errors.empty()) fuzz::finding(stopped.what());
    }
    const bool refused = !game.errors.empty();
    fuzz::checkFaults(files);
    if (!refused) {
        const GameProgressManager& saves = *GameProgressManager::Instance;
        saves.SaveGame();
        if (!saves.GetPreviousSessionData()) fuzz::finding("a game saved from a template that was taken is refused");
        fuzz::checkFaults({});
    }
    game.quit();
    return 0;
}
