/*
 * Works out which Vevevi Zorezi level comes next, from the remote or default order and the
 * player's position in it.
 */
#include "shell/packs/level_order.hpp"

#include "engine/core/random.hpp"
#include "engine/settings/settings.hpp"
#include "monetization/monetization.hpp"
#include "shell/flow/game_hooks.hpp"

namespace fb::shell {
namespace {

constexpr std::array restartPositions{10, 20, 30};

std::string sceneOf(int level) {
    return fmt::format("Level{}", level);
}

} // namespace

// Remote entries keep their order and any repeats; unknown numbers are dropped. If none are left,
// the default list is used.
std::vector<int> levelOrder() {
    const std::vector<int> everyLevel = default_records::veveviZorezi().Level;
    std::vector<int> remote = FirebaseInitialize::Instance->LevelDataBulllet.Level;
    // An entry without a scene could be neither won nor skipped.
    std::erase_if(remote, [&](int level) { return std::ranges::find(everyLevel, level) == everyLevel.end(); });
    return remote.empty() ? everyLevel : remote;
}

// A negative position counts as 0. With 50 entries, positions 0 to 48 open their level and 49
// restarts.
std::string currentLevelScene() {
    const std::vector<int> order = levelOrder();
    const int position = std::max(gameHooks->veveviZoreziPosition(), 0);
    return position < std::ssize(order) - 1 ? sceneOf(order[position]) : restartLevelOrder();
}

std::string restartLevelOrder() {
    const std::vector<int> order = levelOrder();
    // The clamp keeps short orders in range: with 15 entries, a pick of 20 becomes 14.
    const int position = std::min(dice().pick(restartPositions), static_cast<int>(order.size()) - 1);
    gameHooks->veveviZoreziRestartedAt(position);
    settings::setInt("Level", position);
    return sceneOf(order[position]);
}

} // namespace fb::shell
