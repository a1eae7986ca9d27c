#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/ui/graphic.hpp"
#include "modes/zorb/levels/path.hpp"

namespace fb::zorb {

/// A line on a canvas, shaded to sit among the pictures.
class Ink : public Graphic {
public:
    enum class Look { Rounded, Filled, Dashed };

    Ink(Path path, float width, Color color, Look look);

    void paint(Painter& painter) override;

private:
    void stroke(Painter& painter, float width, Color color, Vec2 shift = {0, 0}) const;

    Path path_;
    float width_;
    Look look_;
};

/// A copy of a picture that fills `area`, less all that lies within an outline.
Sprite cutOut(const Sprite& picture, const Rect& area, const Path& outline);

} // namespace fb::zorb
