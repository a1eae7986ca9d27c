#pragma once

#include "engine/assets/sprite.hpp"
#include "kit/palette.hpp"
#include "tuning/game_type.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fb::shell {

/// One cell of the hub's list.
struct Tile {
    /// A spare tile is a message tile that only the remote settings can show.
    enum class Kind { Open, Locked, MysteryBox, Message, Spare };

    bool launches() const { return kind == Kind::Open || kind == Kind::Locked; }
    /// Also the stored key of a locked tile's unlock.
    std::string objectName() const;
    Sprite slab() const;

    const char* scene;
    GameType type;
    const char* title;
    const char* picture;
    kit::Hue hue;
    Kind kind = Kind::Open;
};

/// The games come before this index, and the toys from it on.
inline constexpr int firstToyTile = 28;

/// In the order that the remote lists of order and visibility count in.
std::span<const Tile> tiles();

/// The scenes that the tiles open.
std::vector<std::string> tileScenes();

/// The tile that opens a scene, or null.
const Tile* tileOf(std::string_view scene);

/// The game that follows a scene's: the next tile that has a game in this build, round and round.
const Tile& tileAfter(std::string_view scene);

} // namespace fb::shell
