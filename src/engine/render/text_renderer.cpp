/*
 * Lays out a world text from its public fields whenever the layout is asked for. Drawing and
 * bounds both go through `layout`, so a changed field takes effect at the next call, and an
 * unchanged one costs only a comparison.
 */
#include "engine/render/text_renderer.hpp"

#include "engine/render/painter.hpp"

namespace fb {

const TextLayout& TextRenderer::layout() const {
    layout_.update(text, format, box);
    return layout_;
}

void TextRenderer::draw(Painter& painter) {
    painter.setTint(colors::white);
    painter.text(layout(), {0, 0}, {color, outline, shadow});
}

TextRenderer& addWorldText(ObjectArg parent, std::string text, const WorldTextOptions& options) {
    auto& label = parent->addChild(options.name, Vec3(options.at, options.z)).add<TextRenderer>();
    label.text = std::move(text);
    label.format = {.size = options.size, .weight = options.weight, .align = options.align};
    label.color = options.color;
    label.order = options.order;
    label.box = options.box;
    label.outline = options.outline;
    label.shadow = options.shadow;
    return label;
}

} // namespace fb
