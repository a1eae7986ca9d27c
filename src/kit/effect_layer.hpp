#pragma once

#include "engine/core/object.hpp"

namespace fb::kit {

/// A new, empty object at a screen point, on the scene's canvas for passing effects.
Object& placeEffect(std::string name, Vec2 screenPoint);
/// Where the main camera shows a point; without a camera the world is the screen.
Vec2 screenPointOf(Vec3 worldPoint);

} // namespace fb::kit
