/*
 * Draws pictures: sprites that can be flipped, outlined, erased or melted, masks cut from a
 * sprite, and backdrops that cover the screen. Sprites and masks share the same steps, completing
 * a partly given size and then laying it around the pivot. Drawing a sprite sets up transform,
 * outline and eraser in that order before the picture goes in. Masks enter and leave the current
 * renderer list as they are enabled and disabled.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/detail/renderer_list.hpp"
#include "engine/render/painter.hpp"

#include <glm/ext/matrix_transform.hpp>

namespace fb {
namespace {

constexpr int meltCells = 12;

Vec2 completeSize(const Sprite& sprite, Vec2 wanted) {
    const Vec2 natural = sprite.size();
    if (!sprite || (wanted.x != 0 && wanted.y != 0)) return wanted;
    // The missing side follows the proportions: a natural size of 4 by 2 with a wanted width of 2
    // becomes 2 by 1.
    if (wanted.x != 0) return natural * (wanted.x / natural.x);
    if (wanted.y != 0) return natural * (wanted.y / natural.y);
    return natural;
}

Rect areaAroundPivot(const Sprite& sprite, Vec2 size) {
    // A size of 4 by 2 with the pivot at (0.5, 0) runs from (-2, 0) to (2, 2).
    return {-sprite.pivot() * size, (1.f - sprite.pivot()) * size};
}

/// Where a point of the picture has run to, in shares of its size: it wobbles, sags in uneven drips and spreads out.
Vec2 melted(Vec2 share, float amount, float time) {
    // Stays between 0.4 and 1, so even a full melt squashes the picture towards its bottom edge
    // without turning it over.
    const float drip = 0.7f + 0.18f * std::sin(share.x * 17) + 0.12f * std::sin(share.x * 7 + 1);
    const float wobble = 0.1f * std::sin(share.y * 11 + time * 5);
    // Strongest at the bottom, where the right edge moves out by 0.3 of the width, and nothing at
    // the top.
    const float spread = (share.x - 0.5f) * (1 - share.y) * 0.6f;
    return {share.x + (wobble + spread) * amount, share.y * (1 - amount * drip)};
}

} // namespace

SpriteRenderer::SpriteRenderer(Sprite sprite, int order) : sprite(std::move(sprite)) {
    this->order = order;
}

Vec2 SpriteRenderer::drawnSize() const {
    return completeSize(sprite, size);
}

Rect SpriteRenderer::unflippedArea() const {
    return areaAroundPivot(sprite, drawnSize());
}

std::optional<Rect> SpriteRenderer::localBounds() const {
    const Rect area = unflippedArea();
    const Vec2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
    // A flip mirrors around the pivot and swaps the limits, so they are sorted again: -1 to 3
    // becomes -3 to 1.
    return Rect{glm::min(area.min * flip, area.max * flip), glm::max(area.min * flip, area.max * flip)};
}

void SpriteRenderer::draw(Painter& painter) {
    if (!sprite) return;
    // The flip is in the transform, so everything below uses the unflipped area; `localBounds`
    // would flip it twice.
    if (flipX || flipY) painter.setTransform(glm::scale(object().worldMatrix(), {flipX ? -1 : 1, flipY ? -1 : 1, 1}));
    const Rect area = unflippedArea();
    if (outline.color.a > 0) {
        // The outline keeps its own colour but fades with the renderer's alpha. The tint is put
        // back afterwards for the picture.
        painter.setTint(colors::white.withAlpha(color.a));
        painter.silhouette(sprite, area, outline.color, outline.width);
        painter.setTint(color);
    }
    // Pushed after the outline is drawn, so the eraser wipes only the picture.
    if (eraser) painter.pushEraser(*eraser, area);
    drawPicture(painter, area);
    if (eraser) painter.popMask();
}

void SpriteRenderer::drawPicture(Painter& painter, const Rect& area) const {
    // Melting takes the place of `fit`: the picture is then stretched over the area.
    if (liquify > 0) return drawMelting(painter, area);
    switch (fit) {
    case SpriteFit::Stretched: return painter.sprite(sprite, area);
    case SpriteFit::Sliced: return painter.sliced(sprite, area, detailScale / sprite.pixelsPerUnit());
    case SpriteFit::Tiled: return painter.tiled(sprite, area, sprite.size() * detailScale, colors::white, tileOffset);
    }
}

void SpriteRenderer::drawMelting(Painter& painter, const Rect& area) const {
    constexpr int stride = meltCells + 1;
    const float amount = clamp01(liquify);
    // The cube holds the fade back until late: halfway through, the alpha is still 0.875.
    const Color fading = colors::white.withAlpha(1 - amount * amount * amount);
    std::vector<PaintVertex> vertices;
    std::vector<int> indices;
    for (int index = 0; index < stride * stride; ++index) {
        const Vec2 share = Vec2(index % stride, index / stride) / Vec2(meltCells);
        const Vec2 point = area.min + area.size() * melted(share, amount, static_cast<float>(clock::now()));
        vertices.push_back({Vec3(point, 0), share, fading});
        // Points on the right and top edges start no cell. The others join their neighbours to the
        // right and above: with a stride of 13, point 0 gives the triangles 0, 1, 14 and 0, 14,
        // 13.
        if (share.x == 1 || share.y == 1) continue;
        indices.insert(indices.end(),
                       {index, index + 1, index + stride + 1, index, index + stride + 1, index + stride});
    }
    painter.triangles(sprite, vertices, indices);
}

SpriteRenderer& addSprite(ObjectArg parent, const Sprite& sprite, const SpritePlacement& placement) {
    const std::string name =
        placement.name.empty() ? sprite.name().substr(sprite.name().rfind('/') + 1) : placement.name;
    Object& object = parent->addChild(name, Vec3(placement.at, placement.z)).setLocalAngle(placement.angle);
    auto& renderer = object.add<SpriteRenderer>(sprite, placement.order);
    renderer.size = {placement.width, placement.height};
    renderer.color = placement.color;
    renderer.fit = placement.fit.value_or(sprite.border().any() ? SpriteFit::Sliced : SpriteFit::Stretched);
    return renderer;
}

void SpriteMask::paint(Painter& painter) const {
    painter.setTransform(object().worldMatrix());
    painter.sliced(sprite, areaAroundPivot(sprite, completeSize(sprite, size)), 1 / sprite.pixelsPerUnit());
}

void SpriteMask::onEnable() {
    RendererList::current().masks.push_back(this);
}

void SpriteMask::onDisable() {
    // The list holds plain pointers, so a mask has to be taken out before it is destroyed.
    std::erase(RendererList::current().masks, this);
}

void Backdrop::draw(Painter& painter) {
    const Vec2 natural = sprite ? sprite.pixelSize() : screen::size();
    const Vec2 cover = natural / screen::size();
    // Scales the tighter side to 1 and lets the other run over: a 200 by 100 picture on a square
    // screen gives (2, 1), cropping its sides.
    const Vec2 half = cover / std::min(cover.x, cover.y);
    painter.setScreenTransform();
    if (!bottomColor) return painter.sprite(sprite, {-half, half});

    // `color` is already in the top corners, so leaving it as the tint would apply it twice there
    // and stain the bottom too.
    painter.setTint(colors::white);
    const std::array<PaintVertex, 4> corners{{{{-half.x, -half.y, 0}, {0, 0}, *bottomColor},
                                              {{half.x, -half.y, 0}, {1, 0}, *bottomColor},
                                              {{half.x, half.y, 0}, {1, 1}, color},
                                              {{-half.x, half.y, 0}, {0, 1}, color}}};
    painter.triangles(sprite, corners, std::array{0, 1, 2, 0, 2, 3});
}

bool Backdrop::isShownBy(const Camera& camera) const {
    // Only the first camera shows it, whatever its `shownLayers`.
    return &camera == Camera::all().front();
}

Backdrop& addBackdrop(ObjectArg parent, const Sprite& picture) {
    auto& backdrop = parent->addChild("Backdrop").add<Backdrop>();
    backdrop.sprite = picture;
    return backdrop;
}

Backdrop& addBackdrop(ObjectArg parent, Color top, Color bottom) {
    Backdrop& backdrop = addBackdrop(parent, Sprite());
    backdrop.color = top;
    // Having this set is what makes `draw` take the gradient path.
    backdrop.bottomColor = bottom;
    return backdrop;
}

} // namespace fb
