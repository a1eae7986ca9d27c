// Grid Clear's saved game, the XML that the store keeps under "GameProgressADVANCE" and that the play screen takes
// up. A save that the game accepts must, once played from, be saved again in a form that it accepts.
#include "engine/settings/settings.hpp"
#include "fuzz/fuzz.hpp"
#include "games/board/grid_clear/saved_game.hpp"
#include "harness/harness.hpp"

using namespace fb;
using namespace fb::grid_clear;

namespace {

constexpr auto savedKey = "GameProgressADVANCE";
constexpr auto scene = "GridClear";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Harness& game = fuzz::game();
    game.quit();
    game.store.clear();
    game.record.clear();
    game.set(savedKey, fuzz::text(data, size));
    game.launch(scene);
    game.frames(20);
    fuzz::checkFaults({});

    // The screen may have cleared or replaced the save by now.
    const GameProgressManager& saves = *GameProgressManager::Instance;
    game.set(savedKey, fuzz::text(data, size));
    if (!saves.GetPreviousSessionData()) {
        game.quit();
        return 0;
    }

    saves.SaveGame();
    if (!saves.GetPreviousSessionData()) fuzz::finding("a save that was taken up was saved in a form that is refused");
    fuzz::checkFaults({});
    game.quit();
    return 0;
}
