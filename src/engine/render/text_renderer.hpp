#pragma once

#include "engine/render/renderer.hpp"
#include "engine/render/text_layout.hpp"

namespace fb {

/// A text in the world, with no canvas. Sizes are in the object's own units.
class TextRenderer : public Renderer {
public:
    std::string text;
    TextFormat format{.size = 0.5f};
    /// The room around the object to wrap and fit in; a side of 0 sets no limit.
    Vec2 box{0};
    TextOutline outline;
    TextShadow shadow;

    const TextLayout& layout() const;

    void draw(Painter& painter) override;
    std::optional<Rect> localBounds() const override { return layout().bounds(); }

private:
    mutable TextLayout layout_;
};

struct WorldTextOptions {
    Vec2 at{0};
    float size = 0.5f;
    Color color;
    int order = 0;
    Vec2 box{0};
    FontWeight weight = FontWeight::SemiBold;
    TextAlign align = TextAlign::Centre;
    TextOutline outline;
    TextShadow shadow;
    float z = 0;
    std::string name = "Text";
};

TextRenderer& addWorldText(ObjectArg parent, std::string text, const WorldTextOptions& options = {});

} // namespace fb
