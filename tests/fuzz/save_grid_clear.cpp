// Grid Clear's saved game, the XML that the store keeps under "GameProgress" and the mode's name, and that the play
// screen takes up. The input's first byte chooses the mode, "A" to "E" for the modes in their order from CLASSIC, and
// the rest is the save. A save that the game takes up must, saved again by the play screen a moment later, be in a
// form that it accepts.
#include "engine/settings/settings.hpp"
#include "fuzz/fuzz.hpp"
#include "games/board/grid_clear/saved_game.hpp"
#include "games/board/grid_clear/screen_host.hpp"
#include "harness/harness.hpp"

using namespace fb;
using namespace fb::grid_clear;

namespace {

constexpr auto scene = "GridClear";
constexpr int modeCount = 5;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto mode = static_cast<GameMode>(1 + data[0] % modeCount);
    const std::string savedKey = "GameProgress" + nameOf(mode);
    const std::string saved = fuzz::text(data + 1, size - 1);

    Harness& game = fuzz::game();
    game.quit();
    game.store.clear();
    game.record.clear();
    game.launch(scene);
    // The play screen opens in one mode; it is opened again in the chosen one, as the mode buttons do.
    GridClearGameController& controller = *GridClearGameController::Instance;
    controller.DeactivateGridClearGamePlay();
    game.frames();
    *GridClearGameController::gameMode = mode;
    game.set(savedKey, saved);
    controller.ActivateGridClearGamePlay();
    game.frames(20);
    fuzz::checkFaults({});

    // The screen may have cleared or replaced the save by now.
    const GameProgressManager& saves = *GameProgressManager::Instance;
    game.set(savedKey, saved);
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
