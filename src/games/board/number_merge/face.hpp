#pragma once

#include "engine/ui/image.hpp"

namespace fb::number_merge {

inline constexpr float blockSide = 176;
/// From the middle of one block to that of its neighbour.
inline constexpr float pitch = 186;

Sprite blockPicture(int value);
/// What a block looks like, for the board and the tutorial alike.
Image& addFace(ObjectArg parent, int value, Vec2 at = {0, 0});

} // namespace fb::number_merge
