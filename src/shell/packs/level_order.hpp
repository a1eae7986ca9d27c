#pragma once

#include <string>
#include <vector>

/// Vevevi Zorezi's order of levels, which the hub's tile and the level loader share with the game.
namespace fb::shell {

/// The level numbers in playing order: those of the remote list that exist, or else the default list.
std::vector<int> levelOrder();

/// The scene of the level that the player is at. A player who has reached the end of the order is restarted.
std::string currentLevelScene();

/// Sends the player back to one of three early positions, stores it, and gives that level's scene.
std::string restartLevelOrder();

} // namespace fb::shell
