#pragma once

#include "engine/core/object.hpp"

namespace fb::grid_clear {

inline const Vec2 canvasSize{540, 960};

/// The screen's worth of design pixels, in which the kit measures, about the middle of a parent on the canvas.
Object& addPixelSpace(ObjectArg parent, std::string name);

void buildPlayScreen(Object& screen);

} // namespace fb::grid_clear
