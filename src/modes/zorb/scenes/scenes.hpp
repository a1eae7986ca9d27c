#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/ui/canvas.hpp"
#include "modes/zorb/gameplay/line_controller.hpp"
#include "modes/zorb/shell/ui_controller.hpp"

namespace fb::zorb {

void buildClassicScene(Object& scene);
void buildBadgeScene(Object& scene);
void buildSelectionScene(Object& scene);

/// What every scene of the mode holds: the camera, the state, the sounds and the level order.
Camera& addFrame(Object& scene);
AudioSource& addSound(ObjectArg parent, const AudioOptions& options);

/// What the two gameplay scenes share.
struct Gameplay {
    LineController& pen;
    UI_Controller& interface;
    Canvas& hud;
    /// Above the rest of the interface.
    Canvas& panels;
    /// The place of the settings button, below which more buttons may hang.
    Object& settingsColumn;
};
Gameplay addGameplay(Object& scene);
/// Keeps the pen from drawing while any control or backdrop below is held. Call it once they are all there.
void trackPresses(Object& root);

/// How large a pencil is in the world, and how far above the line.
inline constexpr float pencilHeight = 2.8f;
inline constexpr int pencilOrder = 12;

} // namespace fb::zorb
