/*
 * Keeps a string with its style and lays them out when a result is asked for. The setters store
 * values; layout() and preferredSize() each pass the current text and format to a TextLayout of
 * their own, and paint() draws the first of these.
 */
#include "engine/ui/text.hpp"

#include "engine/render/painter.hpp"

namespace fb {

Text::Text(std::string text, const TextStyle& style) : text_(std::move(text)) {
    setStyle(style);
}

Text& Text::setText(std::string text) {
    text_ = std::move(text);
    return *this;
}

TextStyle Text::style() const {
    TextStyle style = style_;
    style.color = color();
    return style;
}

Text& Text::setStyle(const TextStyle& style) {
    style_ = style;
    setColor(style.color);
    return *this;
}

Text& Text::setFontSize(float size) {
    style_.size = size;
    return *this;
}

TextFormat Text::format() const {
    return {.size = style_.size,
            .weight = style_.weight,
            .align = style_.align,
            .verticalAlign = style_.verticalAlign,
            .wrap = style_.wrap,
            .fit = style_.fit,
            .minSize = style_.minSize,
            .lineSpacing = style_.lineSpacing,
            .rich = style_.rich};
}

const TextLayout& Text::layout() const {
    layout_.update(text_, format(), glm::max(rect().size(), 0.f));
    return layout_;
}

Vec2 Text::preferredSize(float width) const {
    TextFormat full = format();
    // Fitting would shrink the letters to the width, and this is to measure them at full size.
    full.fit = false;
    unfitted_.update(text_, full, {width, 0});
    return unfitted_.size();
}

void Text::paint(Painter& painter) {
    if (alpha() <= 0 || text_.empty()) return;
    const Rect area = rect().local();
    // A minimum size can make the text spill out of its rectangle, so the rectangle decides
    // visibility just where fitting has no lower bound.
    const bool staysInside = style_.fit && style_.minSize <= 0 && !area.empty();
    if (staysInside && !painter.sees(area.grown(style_.size / 2))) return;
    painter.text(layout(), area.centre(), {color(), style_.outline, style_.shadow});
}

} // namespace fb
