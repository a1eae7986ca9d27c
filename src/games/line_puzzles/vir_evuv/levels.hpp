#pragma once

#include "engine/core/object.hpp"

namespace fb::vir_evuv {

inline constexpr char levelPack[] = "virevuvdefaultlevel";

/// What covers what. The canvases are in camera space, so they sort among the lines.
namespace order {
enum : int {
    touchSurface = -100,
    glow = -10,
    outline = 0,
    hint = 2,
    stroke = 4,
    nodes,
    marker = 8,
    hud = 20,
    tutorial
};
}

/// The name of a level's template within the pack, and the paths of the built-in ones.
std::string levelName(int number);
std::string levelPath(int number);
std::string hardLevelPath(int number);

/// Makes a template of every figure in the level files. A figure is read and checked when its level is made.
void defineLevels();

} // namespace fb::vir_evuv
