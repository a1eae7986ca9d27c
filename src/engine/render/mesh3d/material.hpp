#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

namespace fb {

/// What a solid is made of. The default is a white, softly shining plastic.
struct Material {
    /// With an alpha below 1, the solid is seen through.
    Color color;
    Sprite texture;
    /// From 0, chalk, to 1, wet glaze.
    float gloss = 0.5f;
    /// At 1 it mirrors its surroundings, in its own colour.
    float metal = 0;
    /// At 1 it shows its full colour whatever the light.
    float emission = 0;
};

/// The light that falls on every solid of a scene. The default is a bright, soft studio.
struct Light {
    Vec3 towardsKey{-0.4f, 0.7f, -0.6f};
    Color key{0.50f, 0.47f, 0.42f};
    /// What falls on the faces that look up, and on those that look down.
    Color sky{0.63f, 0.65f, 0.70f};
    Color ground{0.56f, 0.53f, 0.60f};
    /// Brightens the edges that turn away from the eye.
    Color rim{0.20f, 0.22f, 0.28f};
};

} // namespace fb
