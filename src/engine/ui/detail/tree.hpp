#pragma once

#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

// The walks over a canvas's objects, and what they share.
namespace fb::ui {

/// What an object does to itself and to everything below it.
struct Traits {
    explicit Traits(const Object& object);

    /// Whether the walk of the canvas above must leave this object out.
    bool leavesParentCanvas() const { return canvas && (canvas->overrideSorting || !canvas->enabled()); }

    const Canvas* canvas = nullptr;
    const Mask* mask = nullptr;
    float alpha = 1;
    bool takesTouches = true;
};

/// What the objects above one do to it, across canvases.
struct Inheritance {
    explicit Inheritance(const Object& object);

    float alpha = 1;
    bool takesTouches = true;
};

void paintCanvas(const Canvas& canvas, Painter& painter);

} // namespace fb::ui
