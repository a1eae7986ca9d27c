#pragma once

namespace fb::physics3d {

/// Moves the bodies on by one fixed step, and then reports the contacts.
void step();

} // namespace fb::physics3d
