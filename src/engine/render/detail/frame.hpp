#pragma once

#include "engine/core/color.hpp"
#include "engine/render/detail/draw_list.hpp"

#include <deque>

namespace fb::render {

class SolidBatch;

/// Everything painted for one picture, before any of it is drawn.
class Frame {
public:
    /// A screen-sized picture that holds the coverage of one or more masks.
    struct Sheet {
        DrawList list;
        std::vector<Rect> takenAreas;
    };

    void begin(Vec2 sizeInPixels);

    /// A sheet, from `firstAllowed` on, where this part of the screen is free.
    int reserveSheet(const Rect& screenArea, int firstAllowed);

    Vec2 pixels{1, 1};
    Color background{0, 0, 0, 1};
    bool needsDepth = false;
    DrawList list;
    /// Those of the camera in hand, once it has any. The list owns them.
    SolidBatch* solids = nullptr;
    std::deque<Sheet> sheets;
    /// What the painter is working on, kept here so that its memory is reused.
    Geometry scratch;
};

} // namespace fb::render
