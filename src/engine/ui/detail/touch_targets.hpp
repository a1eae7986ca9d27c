#pragma once

#include "engine/core/object.hpp"

#include <vector>

namespace fb::ui {

/// An element that takes touches, and the upright box of the screen where it does.
struct TouchTarget {
    Ref<Object> object;
    Rect area;
};

/// Every element that a touch could land on now, over all canvases, topmost first: the order of `raycast`.
std::vector<TouchTarget> touchTargets();

} // namespace fb::ui
