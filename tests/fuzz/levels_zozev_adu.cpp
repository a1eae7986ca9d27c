// Zozev Adu builds the logs past the first groups from far_logs.json only when a stage that needs one begins. For that
// file, the player has reached one of those groups: it stands open in the store, as winning its way there leaves it,
// and is chosen from the selection of stages, which comes with the pack: on a visit after the one that fetched it.
// The choice picks the group.
#include "games/shooting/zozev_adu/game_play_manager.hpp"
#include "games/shooting/zozev_adu/templates.hpp"
#include "harness/harness.hpp"
#include "shell/flow/scene_names.hpp"

using namespace fb;
using namespace fb::zozev_adu;

namespace {

constexpr int groupSize = ZozevAduGamePlayManager::levelsPerGroup;
/// The first group whose logs come from the far file, counted from 0.
constexpr int firstFarGroup = localLogCount / groupSize;
constexpr int farGroups = logCount / groupSize - firstFarGroup;

} // namespace

void playScene(Harness& game, const std::string& file, unsigned choice) {
    if (!file.ends_with("/far_logs.json")) {
        game.launch(FIDDLEBOX_FUZZ_SCENE);
        game.wait(1);
        return;
    }
    const std::string group = groupKey(firstFarGroup + static_cast<int>(choice % farGroups));
    game.set(group, 1);
    game.remote("SelectionOnZozevAdu", "true");
    game.launch(FIDDLEBOX_FUZZ_SCENE);
    game.wait(2);
    game.open(shell::hubScene);
    game.open(FIDDLEBOX_FUZZ_SCENE);
    game.press("Stages");
    game.press(group);
    game.wait(1);
}
