/*
 * Draws a sprite or a plate, whole or partly uncovered. `paint` works out the area, leaves early
 * if nothing would show, and then takes one of three ways: the whole picture, the whole picture
 * under a clip for the straight fills, or a fan of triangles for the radial ones. The graphic's
 * colour is the one drawn with, so a style's colour is copied there when the style is set and read
 * back from there by `plate`.
 */
#include "engine/ui/image.hpp"

#include "engine/render/painter.hpp"

namespace fb {
namespace {

Rect filledPart(const Rect& area, Fill fill, float amount) {
    Rect part = area;
    // An area 200 wide at amount 0.25 misses 150, so `FromLeft` pulls the right edge in by 150 and
    // keeps the left 50.
    const Vec2 missing = area.size() * (1 - amount);
    if (fill == Fill::FromLeft) part.max.x -= missing.x;
    if (fill == Fill::FromRight) part.min.x += missing.x;
    if (fill == Fill::FromBottom) part.max.y -= missing.y;
    if (fill == Fill::FromTop) part.min.y += missing.y;
    return part;
}

/// A fan of triangles over the part of a rectangle that a hand sweeps from `start`.
struct Sector {
    Sector(const Rect& area, float start, float sweep, Color color) {
        const auto add = [&](Vec2 uv) { vertices.push_back({Vec3{area.min + area.size() * uv, 0}, uv, color}); };
        const auto addOnEdge = [&](float turned) {
            const Vec2 out = direction(start + std::copysign(turned, sweep));
            // Dividing by the larger component pushes the point from a circle out to the edge of
            // the unit square: at 45 degrees both components are about 0.71, which gives the
            // corner (1, 1).
            add(0.5f + out * 0.5f / std::max(std::abs(out.x), std::abs(out.y)));
        };
        add({0.5f, 0.5f});
        addOnEdge(0);
        // Corners lie at 45 degrees and every 90 from there, and the fan needs a vertex at each
        // one it passes, or it would cut the corner off. From 90 degrees with a sweep of 270, they
        // come after turns of 45, 135 and 225. A start exactly on a corner gives 90, so that
        // corner is not added twice.
        const float firstCorner = 90 - repeat(sweep > 0 ? start - 45 : 45 - start, 90);
        for (float corner = firstCorner; corner < std::abs(sweep); corner += 90) addOnEdge(corner);
        addOnEdge(std::abs(sweep));
        for (int i = 2; i < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i - 1, i});
    }

    std::vector<PaintVertex> vertices;
    std::vector<int> indices;
};

} // namespace

Image::Image(Sprite sprite, const ImageStyle& style) : sprite_(std::move(sprite)), style_(style) {
    setColor(style.color);
}

Image::Image(const PlateStyle& style) {
    setPlate(style);
}

Image& Image::setSprite(Sprite sprite) {
    sprite_ = std::move(sprite);
    return *this;
}

Image& Image::setNativeSize() {
    if (sprite_) rect().setSize(sprite_.pixelSize());
    return *this;
}

Image& Image::setPreserveAspect(bool preserve) {
    style_.preserveAspect = preserve;
    return *this;
}

Image& Image::setPlate(const PlateStyle& style) {
    plate_ = style;
    setColor(style.color);
    return *this;
}

PlateStyle Image::plate() const {
    PlateStyle style = plate_;
    style.color = color();
    return style;
}

Image& Image::setFill(Fill fill, float amount) {
    style_.fill = fill;
    return setFillAmount(amount);
}

Image& Image::setFillAmount(float amount) {
    // A NaN fails the comparison and becomes 0, as a negative amount does.
    style_.fillAmount = amount > 0 ? std::min(amount, 1.f) : 0;
    return *this;
}

Image& Image::setEraser(std::shared_ptr<const RenderTarget> eraser) {
    eraser_ = std::move(eraser);
    return *this;
}

void Image::paint(Painter& painter) {
    const Rect area = paintedArea();
    const float amount = style_.fill == Fill::None ? 1 : style_.fillAmount;
    // The blur reaches outside the rectangle, so an image just off the screen may still show its
    // soft edge.
    if (alpha() <= 0 || amount <= 0 || area.empty() || !painter.sees(area.grown(plate_.blur))) return;

    painter.setAdditive(style_.additive);
    if (eraser_) painter.pushEraser(*eraser_, area);
    if (amount >= 1) {
        paintWhole(painter, area);
    } else if (style_.fill == Fill::Clockwise || style_.fill == Fill::Anticlockwise) {
        paintSector(painter, area);
    } else {
        painter.pushClip(filledPart(area, style_.fill, amount));
        paintWhole(painter, area);
        painter.popClip();
    }
    if (eraser_) painter.popMask();
}

Rect Image::paintedArea() const {
    Rect whole = rect().local();
    if (!style_.preserveAspect || !sprite_) return whole;
    // A 50 by 50 sprite in a 200 by 100 rectangle has room for 4 by 2 of itself, and the smaller
    // factor makes it 100 by 100. The spare room is shared out by the pivot, which stays at the
    // local origin.
    const Vec2 room = whole.size() / sprite_.pixelSize();
    const Vec2 size = sprite_.pixelSize() * std::min(room.x, room.y);
    return {-rect().pivot() * size, (1.f - rect().pivot()) * size};
}

void Image::paintWhole(Painter& painter, const Rect& area) const {
    if (sprite_ && style_.tiled) {
        painter.tiled(sprite_, area, sprite_.pixelSize() * style_.pixelScale, color());
    } else if (sprite_.border().any()) {
        painter.sliced(sprite_, area, style_.pixelScale, color());
    } else if (sprite_ || (plate_.radius <= 0 && plate_.border <= 0 && plate_.blur <= 0 && !plate_.bottomColor)) {
        painter.sprite(sprite_, area, color());
    } else {
        ShapeStyle shape{color(), plate_.bottomColor, plate_.border, plate_.blur};
        if (shape.bottomColor) shape.bottomColor->a *= alpha();
        painter.roundedRect(area, std::min({plate_.radius, area.width() / 2, area.height() / 2}), shape);
    }
}

void Image::paintSector(Painter& painter, const Rect& area) const {
    const float sweep = style_.fillAmount * (style_.fill == Fill::Clockwise ? -360.f : 360.f);
    // Without a sprite the fan is just a mask, so it is white; the plate drawn through it brings
    // the colour.
    const Sector sector(area, style_.fillStart, sweep, sprite_ ? color() : colors::white);
    const auto paintFan = [&] { painter.smoothTriangles(sprite_, sector.vertices, sector.indices); };
    if (sprite_) return paintFan();

    painter.pushMask(painter.paintMask(area, paintFan));
    paintWhole(painter, area);
    painter.popMask();
}

} // namespace fb
