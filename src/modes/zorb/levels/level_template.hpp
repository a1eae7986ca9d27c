#pragma once

#include <vector>

namespace fb::zorb {

/// Defines a template for each level's file: a resource for the built-in ones, and a member of the pack for the rest.
void defineLevels();
std::vector<int> builtInLevels();

} // namespace fb::zorb
