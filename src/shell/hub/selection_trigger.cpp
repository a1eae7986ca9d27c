/*
 * Shows or hides a tile's first child and its picture variants, each according to its tag; tiles
 * with neither tag are left alone.
 */
#include "shell/hub/selection_trigger.hpp"

#include "shell/hub/companions.hpp"

namespace fb {

void SelectionTrigger::setShown(Object& tile, bool shown) {
    if (tile.hasTag(decoratedTag)) tile.child(0).setActive(shown);
    if (!tile.hasTag(variantsTag)) return;
    auto& icons = tile.require<IconOnBasedOnAbTest>();
    if (shown) {
        icons.IconBasedOnValue();
    } else {
        icons.IconBasedOffValue();
    }
}

} // namespace fb
