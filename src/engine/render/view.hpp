#pragma once

#include "engine/core/math.hpp"

namespace fb {

/// What a camera sees in one frame. The overlay's view spans the design screen, in pixels from its bottom left corner.
struct View {
    Mat4 worldToCamera{1};
    /// From the world to OpenGL's clip space.
    Mat4 worldToClip{1};
    Vec3 eye{0, 0, 0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    bool orthographic = true;
};

} // namespace fb
