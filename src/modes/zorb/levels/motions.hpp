#pragma once

#include "engine/animation/clip.hpp"

namespace fb::zorb {

/// One of the ways of moving that a level's file can name, such as "hop".
std::optional<Clip> motion(std::string_view name);

} // namespace fb::zorb
