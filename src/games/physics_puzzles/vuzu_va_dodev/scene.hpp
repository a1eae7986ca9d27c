#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/core.hpp"

namespace fb {
class Data;
}

namespace fb::vuzu_va_dodev {

class DrawGameManager;
class DrawUiManager;
class LevelManager;

/// The floor of every level is at y = 0, and the camera looks at this height.
inline constexpr float cameraHeight = 5.5f;

/// Sorting orders. The beads take 1 and 2.
namespace depth {
inline constexpr int drawArea = -9;
inline constexpr int scenery = -6;
inline constexpr int props = -4;
inline constexpr int enemies = -2;
inline constexpr int effects = 10;
inline constexpr int hud = 50;
inline constexpr int coins = 60;
} // namespace depth

inline Sprite art(const std::string& name) {
    return Sprite("vuzu_va_dodev/" + name);
}

Sprite skinPicture(int skin);
Sprite skinSilhouette(int skin);
Sprite ballPicture(int ball);
std::vector<Sprite> happyFaces();

/// Builds a level from its file, `levels/<number>.json`.
void buildLevel(Object& root, int number);
void buildLevel(Object& root, const Data& level);

/// The HUD, the shop and the panels.
void addInterface(Object& scene, DrawGameManager& game, LevelManager& levels, DrawUiManager& ui);

} // namespace fb::vuzu_va_dodev
