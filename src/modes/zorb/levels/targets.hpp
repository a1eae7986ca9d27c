#pragma once

#include "modes/zorb/gameplay/level_controller.hpp"
#include "modes/zorb/levels/level.hpp"

namespace fb::zorb {

/// Adds what the pen meets: the area around a level's stroke, and the checkpoints along it. A checkpoint is a bar
/// across the stroke, so that a piece drawn larger or to one side still passes through it.
void addTargets(LevelController& controller, const Level& level);

} // namespace fb::zorb
