/*
 * Keeps the scripted players in one list, filled by registration, and finds the one for a scene by
 * its exact name or by a prefix.
 */
#include "harness/player.hpp"

#include <stdexcept>

namespace fb {
namespace {

// Built on first use, so players can register from static initialisers in any order of files.
std::vector<Player>& players() {
    static std::vector<Player> all;
    return all;
}

// "Level*" matches "Level12" and also plain "Level".
bool matches(std::string_view pattern, std::string_view scene) {
    return pattern.ends_with('*') ? scene.starts_with(pattern.substr(0, pattern.size() - 1)) : pattern == scene;
}

} // namespace

bool addPlayer(Player player) {
    players().push_back(std::move(player));
    return true;
}

// The first match in order of registration wins. A later `addPlayer` may move the list and leave
// this pointer dangling.
const Player* findPlayer(std::string_view scene) {
    for (const Player& player : players()) {
        if (std::ranges::any_of(player.scenes, [&](const auto& name) { return matches(name, scene); })) return &player;
    }
    return nullptr;
}

// One and the same pattern must match both scenes; sharing a player is not enough.
bool areLevelsOfOneGame(std::string_view scene, std::string_view other) {
    const Player* player = findPlayer(scene);
    return player && std::ranges::any_of(player->scenes, [&](const std::string& name) {
               return matches(name, scene) && matches(name, other);
           });
}

PlayResult playScene(Harness& game) {
    const Player* player = findPlayer(scenes::activeName());
    if (!player) throw std::runtime_error(fmt::format("{} has no scripted player", scenes::activeName()));
    return player->play(game);
}

} // namespace fb
