#pragma once

#include "engine/render/text_layout.hpp"
#include "engine/ui/graphic.hpp"

namespace fb {

struct TextStyle {
    float size = 48;
    Color color;
    FontWeight weight = FontWeight::SemiBold;
    TextAlign align = TextAlign::Centre;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// Shrinks the text until it fits the rectangle, but not below `minSize`.
    bool fit = true;
    float minSize = 0;
    float lineSpacing = 1;
    /// Understands the tags of `TextFormat`.
    bool rich = true;
    TextOutline outline;
    TextShadow shadow;
};

/// Words in the object's rectangle. A side of the rectangle that is 0 sets no limit.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {});

    const std::string& text() const { return text_; }
    Text& setText(std::string text);
    Text& setNumber(long long number) { return setText(std::to_string(number)); }

    TextStyle style() const;
    Text& setStyle(const TextStyle& style);
    float fontSize() const { return style_.size; }
    Text& setFontSize(float size);

    /// The letters as they are drawn, about the middle of the rectangle.
    const TextLayout& layout() const;
    /// The room that the text wants at its full size, when its lines may be this wide (0 for any width).
    Vec2 preferredSize(float width = 0) const;

    void paint(Painter& painter) override;

private:
    TextFormat format() const;

    std::string text_;
    // The colour in here is only the first; the graphic's is the one that counts.
    TextStyle style_;
    mutable TextLayout layout_;
    mutable TextLayout unfitted_;
};

} // namespace fb
