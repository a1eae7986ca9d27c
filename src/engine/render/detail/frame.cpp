/*
 * Resets the picture being painted and hands out areas on mask sheets, so that masks that do not
 * overlap can share a sheet.
 */
#include "engine/render/detail/frame.hpp"

#include <algorithm>

namespace fb::render {

void Frame::begin(Vec2 sizeInPixels) {
    pixels = sizeInPixels;
    background = {0, 0, 0, 1};
    needsDepth = false;
    solids = nullptr;
    list.clear();
    sheets.clear();
    scratch.clear();
}

int Frame::reserveSheet(const Rect& screenArea, int firstAllowed) {
    const auto collides = [&](const Rect& taken) { return taken.overlaps(screenArea); };
    auto index = static_cast<size_t>(firstAllowed);
    while (index < sheets.size() && std::ranges::any_of(sheets[index].takenAreas, collides)) ++index;
    // `firstAllowed` may lie beyond the end: 2 with no sheets yet creates three.
    if (index >= sheets.size()) sheets.resize(index + 1);
    sheets[index].takenAreas.push_back(screenArea);
    return static_cast<int>(index);
}

} // namespace fb::render
