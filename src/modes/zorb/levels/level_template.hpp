#pragma once

#include <string_view>
#include <vector>

namespace fb {
class Object;
}

namespace fb::zorb {

struct Level;

/// Builds a level under the root. What its file lacks, even where only its act looks for it, throws an `AssetError`
/// that names the file.
void buildLevel(Object& root, const Level& level, std::string_view file);

/// Defines a template for each level's file: a resource for the built-in ones, and a member of the pack for the rest.
void defineLevels();
std::vector<int> builtInLevels();

} // namespace fb::zorb
