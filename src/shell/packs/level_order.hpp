#pragma once

#include <string>

/// Vevevi Zorezi's order of levels, as far as the hub's tile and the level loader need it.
namespace fb::shell {

/// The scene of the level that the player is at. A player who has reached the end of the order is restarted.
std::string currentLevelScene();

/// Sends the player back to one of three early positions, stores it, and gives that level's scene.
std::string restartLevelOrder();

} // namespace fb::shell
