#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <optional>

namespace fb {

struct PaintVertex {
    Vec3 position{0, 0, 0};
    /// From (0, 0) at the sprite's bottom left corner to (1, 1) at its top right, wherever it lies in an atlas.
    Vec2 uv{0, 0};
    Color color;
};

/// How a vector shape is filled.
struct ShapeStyle {
    Color color;
    /// When set, the fill runs from `color` at the top to this at the bottom.
    std::optional<Color> bottomColor;
    /// When above 0, only a band this wide inside the edge is drawn: a ring or a frame.
    float border = 0;
    /// Softens the edge of a circle or rectangle over this width, for shadows and glows.
    float blur = 0;
};

struct StrokePoint {
    Vec3 position{0, 0, 0};
    float width = 0.1f;
    Color color;
};

struct StrokeStyle {
    bool loop = false;
    bool roundCaps = true;
    /// With a gap above 0 the line is dashed; a dash of 0 with round caps makes dots.
    float dash = 0;
    float gap = 0;
    /// Moves the dashes towards the line's end.
    float dashOffset = 0;
    /// Runs along the line with its x axis, stretched over the whole line, and repeats `textureScale` times.
    Sprite texture;
    /// Multiplies the number of repeats.
    float textureScale = 1;
    /// In repeats. Lowering it scrolls the texture towards the line's end.
    float textureOffset = 0;
};

} // namespace fb
