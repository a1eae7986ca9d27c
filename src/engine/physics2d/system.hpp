#pragma once

namespace fb::physics2d {

/// Moves the bodies on by one fixed step, and then reports the contacts.
void step();

} // namespace fb::physics2d
