#pragma once

#include "platform/journal.hpp"

namespace fb::drive {

/// Records an "object" line for everything on the screen: its name, its path, its rectangle as x, y, width and height
/// in the pixels of a screenshot, and its text if it has one.
void recordTree(platform::Journal& journal);

} // namespace fb::drive
