/*
 * Turns a laid out text into textured quads, with distances inside a letter in shares of the font
 * size. A text out of view is dropped first; otherwise its coats are added from back to front:
 * shadow, outline, face. They all append to the same geometry, so one submit at the end draws them
 * together, and the order of the calls decides what covers what.
 */
#include "engine/render/painter.hpp"

#include "engine/render/detail/font.hpp"
#include "engine/render/detail/frame.hpp"
#include "engine/render/detail/gl/letter_atlas.hpp"
#include "engine/render/text_layout.hpp"

#include <algorithm>

namespace fb {
namespace {

constexpr float italicSlant = 0.18f;
constexpr float widestOutline = 0.16f;
/// The field's outermost texels blend with their neighbours in the atlas.
constexpr float usableReach = font::fieldReach - 1.f / font::fieldPixelsPerEm;

} // namespace

/// One layer of a text: its shadow, its outline or its face. All but `centre` is in shares of the font size.
struct Painter::LetterCoat {
    Vec2 centre{0, 0};
    Color color;
    bool isFace = false;
    Vec2 offset{0, 0};
    float grow = 0;
    float blur = 0;
};

void Painter::text(const TextLayout& layout, Vec2 centre, const TextLook& look) {
    const Rect bounds = layout.bounds();
    const float overhang = layout.fontSize() / 2;
    // An outline or a slant can reach past the layout's box, so the box is widened by half a font
    // size before the view test.
    if (layout.letters().empty() || !sees({centre + bounds.min - overhang, centre + bounds.max + overhang})) return;

    const auto faded = [&](Color color) { return color.withAlpha(color.a * look.color.a); };
    const float grow = look.outline.color.a > 0 ? std::clamp(look.outline.width, 0.f, widestOutline) : 0;
    if (look.shadow.color.a > 0) {
        // The shadow grows with the outline to match the outlined shape. The cap on the blur keeps
        // `grow + blur / 2` within the usable reach.
        addLetters(layout, {.centre = centre,
                            .color = faded(look.shadow.color),
                            .offset = look.shadow.offset,
                            .grow = grow,
                            .blur = std::min(look.shadow.blur, 2 * (usableReach - grow))});
    }
    if (grow > 0) addLetters(layout, {.centre = centre, .color = faded(look.outline.color), .grow = grow});
    addLetters(layout, {.centre = centre, .color = look.color, .isFace = true});
    submit(render::Shading::Letter);
}

void Painter::addLetters(const TextLayout& layout, const LetterCoat& coat) {
    auto& atlas = gl::resource<gl::LetterAtlas>();
    const Vec2 pixel = pixelSizeAt(coat.centre);
    for (const TextLayout::Letter& letter : layout.letters()) {
        const gl::LetterAtlas::Entry& entry = atlas.find(letter.code, letter.weight);
        const Vec2 size = entry.area.max - entry.area.min;
        // An entry without width has nothing to draw, and would make the divisions by `size` below
        // divide by zero.
        if (size.x <= 0) continue;

        Color color = coat.color;
        if (coat.isFace && letter.color) color = letter.color->withAlpha(letter.color->a * color.a);
        const Vec2 reach = glm::min(coat.grow + coat.blur / 2 + pixel / letter.size, usableReach);
        // Trims the cell's margin to what this coat needs: a `reach` equal to `fieldReach` would
        // give 0, the whole cell.
        const Vec2 low = (font::fieldReach - reach) / size;
        const Vec2 high = 1.f - low;
        for (const Vec2& share : {low, Vec2(high.x, low.y), Vec2(low.x, high.y), high}) {
            Vec2 corner = entry.area.min + size * share;
            // The slant pivots on y = 0: a corner at height 0.5 moves right by 0.09, and one below
            // 0 moves left.
            if (letter.italic) corner.x += corner.y * italicSlant;
            geometry_.vertices.push_back(
                {.position = toClip(coat.centre + letter.at + (corner + coat.offset) * letter.size),
                 .uv = entry.uv.at(share),
                 .color = pack(color),
                 .shape = {0, 0, 0.5f - coat.grow / (2 * font::fieldReach), 0},
                 .softness = coat.blur / (2 * font::fieldReach)});
        }
        geometry_.joinGrid(2, 2);
    }
}

} // namespace fb
