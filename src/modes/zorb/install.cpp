/*
 * Defines the mode's levels and then registers its three scenes, each by name with its builder.
 */
#include "modes/zorb/gameplay/mode_state.hpp"
#include "modes/zorb/levels/level_template.hpp"
#include "modes/zorb/scenes/scenes.hpp"

namespace fb::zorb {

void install() {
    defineLevels();
    scenes::define(classicScene, buildClassicScene);
    scenes::define(badgeScene, buildBadgeScene);
    scenes::define(selectionScene, buildSelectionScene);
}

} // namespace fb::zorb
