#pragma once

#include "engine/core/object.hpp"
#include "shell/forward.hpp"

namespace fb {
class GameSelection;
class ScrollView;
} // namespace fb

/// What is where in the shell's two scenes, and how it is wired.
namespace fb::shell {

void buildHub(Object& scene);
void buildLoadingScene(Object& scene);

/// The objects that the first hub brings for the whole run.
void addManagers(Object& scene);
void addOverlay(Object& scene);

ScrollView& addTileList(Object& screen, GameSelection& hub);
void addSettings(Object& canvas, Button& opener);

/// The night-blue ground of every screen of the shell. It takes every touch.
Image& addBackdrop(ObjectArg parent, std::string name = "Backdrop");
/// The toy box with the game's name below it.
Object& addLogo(ObjectArg parent, Vec2 at);

/// The overlay canvases, above those of the games and the kit.
namespace order {
inline constexpr int overlayButtons = 100;
inline constexpr int countdown = 110;
inline constexpr int covers = 120;
inline constexpr int rateUs = 130;
/// Above the privacy and internet panels, so that a player who cannot get past them can still quit.
inline constexpr int exitPanel = 1200;
} // namespace order

} // namespace fb::shell
