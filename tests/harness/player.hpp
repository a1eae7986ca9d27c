#pragma once

#include "harness/harness.hpp"

namespace fb {

/// `Played` is for a toy or an endless game, whose round was seen through.
enum class PlayResult { Won, Played, Failed };

/// Plays a game as a person would: it may read the scene and a stored solution, but acts by touches, tilt and keys
/// only. A game's file in tests/players/ registers it:
///
///     PlayResult play(Harness& game) { ... }
///     void reach(Harness& game, int level) {
///         game.set("Level", level);
///         game.launch("Gameplay");
///     }
///     const bool registered = addPlayer({.scenes = {"Gameplay"}, .play = play, .levels = 100, .reach = reach});
struct Player {
    /// A name that ends in '*' stands for every scene that begins so, as levels of one game.
    std::vector<std::string> scenes;
    /// Wins the level that has just started, or plays one round, and returns at its result. To throw is to fail.
    std::function<PlayResult(Harness&)> play;
    int levels = 1;
    /// Launches the game, on a fresh store, at the start of a level from 1 to `levels`.
    std::function<void(Harness&, int level)> reach;
};

bool addPlayer(Player player);
const Player* findPlayer(std::string_view scene);

/// Whether two scenes are levels of one game, by a player's name that ends in '*'.
bool areLevelsOfOneGame(std::string_view scene, std::string_view other);

/// Runs the active scene's player. Throws if it has none.
PlayResult playScene(Harness& game);

} // namespace fb
