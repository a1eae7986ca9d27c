#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/object.hpp"

#include <string>
#include <vector>

namespace fb::kit {

/// Tiles above the banner that offer every shape of a toy but the one on show. They are named "Shape0", "Shape1" and
/// so on, make no sound of their own, and the first starts hidden.
std::vector<Ref<Object>> swapRow(ObjectArg parent, const std::vector<Sprite>& pictures);

/// Hides the chosen tile and shows the hidden one in its place. Nothing changes if none is hidden.
void swapWithHidden(const std::vector<Ref<Object>>& tiles, Object& chosen);

} // namespace fb::kit
