/*
 * Fits the screen into a window by the smaller of the two scales, and maps window points through
 * the same box.
 */
#include "engine/host/letterbox.hpp"

#include "engine/core/screen.hpp"

namespace fb {

Rect letterbox(Vec2 windowSize) {
    const Vec2 scale = windowSize / screen::size();
    const Vec2 size = glm::max(glm::round(screen::size() * std::min(scale.x, scale.y)), 1.f);
    const Vec2 corner = glm::floor((windowSize - size) / 2.f);
    return {corner, corner + size};
}

Vec2 windowToScreen(Vec2 point, Vec2 windowSize) {
    const Rect box = letterbox(windowSize);
    // Flips y first, as the box is measured from the bottom.
    return (Vec2{point.x, windowSize.y - point.y} - box.min) / box.size() * screen::size();
}

} // namespace fb
