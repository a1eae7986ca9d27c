#pragma once

#include "engine/core/object.hpp"

namespace fb::kit {

struct HandLook {
    /// Where the fingertip goes, in the parent's space. One point is a tap; more are a drag.
    std::vector<Vec2> path{{0, 0}};
    /// A few words that say what to do, and where they stand in the parent's space.
    std::string caption;
    Vec2 captionAt{0, -320};
    /// Otherwise the game hides it.
    bool hidesAtFirstTouch = false;
};

/// The tutorial hand, on a canvas. It repeats its gesture for as long as it is active, and lets touches through.
Object& hand(ObjectArg parent, const HandLook& look);

} // namespace fb::kit
