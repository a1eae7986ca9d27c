#pragma once

#include "tuning/game_type.hpp"

#include <optional>
#include <string_view>

namespace fb::shell {

inline constexpr char hubScene[] = "GameSelection";
inline constexpr char loadingScene[] = "LoadingScene";
inline constexpr char landscapeScene[] = "ReziZaredo";

/// Whether the name is that of one of Vevevi Zorezi's levels, each of which is a scene.
bool isLevelScene(std::string_view scene);

/// The game that a scene belongs to. Menus and the games without a tile have none.
std::optional<GameType> gameTypeOf(std::string_view scene);

/// The one of Fruit Merge's two scenes that the remote settings choose.
const char* fruitMergeScene();

/// Loads the hub directly, and has the overlay follow.
void goHome();

/// Loads a scene, or the hub if there is no such scene, so that a wrong name never strands the player.
void loadOrGoHome(std::string_view scene);

} // namespace fb::shell
