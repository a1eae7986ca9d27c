#pragma once

namespace fb::shell {

/// The overlay's short pop, for the vibration switch alone: it answers its own press both ways, so that the player
/// feels the switch move even as it turns vibration off. Every other buzz goes through the overlay's operations, which
/// keep still while vibration is off.
void popWhateverTheSetting();

} // namespace fb::shell
