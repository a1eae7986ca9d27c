#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/template.hpp"

namespace fb::zozev_adu {

inline constexpr int logCount = 100;
/// The logs up to this number need no pack.
inline constexpr int localLogCount = 40;

/// One of the game's pictures, by its name within the folder.
Sprite art(const std::string& name);
Sprite skinPicture(int skin);
/// The stored key that opens a group, counted from 0, in the selection panel.
std::string groupKey(int group);

/// Defines "Circle1" and those that follow, the later ones in the pack.
void defineLogs();
std::vector<Template> lastResortLogs();
std::vector<Template> appleTemplates();
Template knifeTemplate();
Template knifeIconTemplate();
Template clashTemplate();

} // namespace fb::zozev_adu
