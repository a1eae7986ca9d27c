/*
 * Paints sprites whole, sliced, tiled or as flat silhouettes, and plain triangle meshes. Each
 * method gathers all its quads or triangles in the scratch geometry and submits them once, so that
 * even many tiles are added as one piece. Sprites, slices and tiles go through addCell(), which
 * softens only the sides on the rim of the whole area. Slicing and tiling fall back to a plain
 * sprite when there is no border or the tiles are unusable.
 */
#include "engine/render/painter.hpp"

#include "engine/render/detail/frame.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fb {
namespace {

using render::Shading;

constexpr int silhouetteCopies = 12;
constexpr float smallestFeatheredPixels = 24;
constexpr float mostTiles = 20000;

/// Where one axis of a sliced sprite is cut, in the area and in shares of the picture.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> share;
};

// The sign lets an area that runs backwards keep its borders inside. From 0 to 100 with borders 10
// and 20 of 50 pixels, at one unit per pixel, the cuts lie at 0, 10, 80, 100 and the shares are 0,
// 0.2, 0.6, 1.
Cuts cutAxis(float from, float to, Vec2 borders, float pixels, float unitsPerPixel) {
    const Vec2 kept = borders * unitsPerPixel * glm::sign(to - from);
    return {{from, from + kept[0], to - kept[1], to}, {0, borders[0] / pixels, 1 - borders[1] / pixels, 1}};
}

} // namespace

void Painter::addCell(const Rect& cell, const Rect& whole, const UvRect& uv, std::uint32_t color) {
    const std::uint32_t first = geometry_.nextIndex();
    addQuad(cell, uv, color);
    // Without rotation or skew the sides follow the pixel grid and need no feathering.
    if (localToClip_[0].y == 0 && localToClip_[1].x == 0) return;
    const Vec2 pixel = pixelSizeAt(whole.centre());
    if (std::max(whole.width() / pixel.x, whole.height() / pixel.y) < smallestFeatheredPixels) return;

    // Bottom, right, top, left: side n joins corners n and n + 1 of the quad that addQuad() has
    // just made.
    const std::array<Vec2, 4> outwards{{{0, -pixel.y}, {pixel.x, 0}, {0, pixel.y}, {-pixel.x, 0}}};
    for (std::uint32_t side = 0; side < outwards.size(); ++side) {
        const Vec2 step = outwards[side];
        // A point half a pixel past the middle of the side. If it is still inside the whole area,
        // another cell adjoins there and a feather would show as a seam.
        const Vec2 beyond = cell.centre() + glm::sign(step) * cell.size() / 2.f + step / 2.f;
        if (whole.contains(beyond)) continue;
        const std::uint32_t from = first + side;
        const std::uint32_t to = first + (side + 1) % 4;
        for (const std::uint32_t corner : {from, to}) {
            // Copied, as adding a vertex may move the array that a reference would point into.
            const render::Vertex inner = geometry_.vertices[corner];
            geometry_.vertices.push_back({inner.position + localToClip_ * Vec4(step, 0, 0), inner.uv, 0});
        }
        geometry_.joinQuad(from, to, geometry_.nextIndex() - 1, geometry_.nextIndex() - 2);
    }
}

void Painter::sprite(const Sprite& sprite, const Rect& area, Color color) {
    addCell(area, area, sprite.uv(), pack(color));
    // Plain colour counts as opaque here; submit() still looks at the alpha of the packed colours.
    submit(Shading::Picture, sprite, sprite.opaque() || !sprite);
}

void Painter::sliced(const Sprite& sprite, const Rect& area, float unitsPerPixel, Color color) {
    const SliceBorder& border = sprite.border();
    if (!border.any()) return this->sprite(sprite, area, color);

    // In too small an area the whole border shrinks, so that round corners stay round.
    const Vec2 room = glm::abs(area.max - area.min);
    const Vec2 needed(border.left + border.right, border.bottom + border.top);
    for (const int axis : {0, 1}) {
        // With borders of 30 pixels and 15 units of room, one unit per pixel drops to 0.5. The
        // borders then meet, and the middle cells of no width are skipped below.
        if (needed[axis] > 0) unitsPerPixel = std::min(unitsPerPixel, room[axis] / needed[axis]);
    }
    const Cuts across =
        cutAxis(area.min.x, area.max.x, {border.left, border.right}, sprite.pixelSize().x, unitsPerPixel);
    const Cuts up = cutAxis(area.min.y, area.max.y, {border.bottom, border.top}, sprite.pixelSize().y, unitsPerPixel);
    const std::uint32_t packed = pack(color);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect cell{{across.at[column], up.at[row]}, {across.at[column + 1], up.at[row + 1]}};
            const Rect share{{across.share[column], up.share[row]}, {across.share[column + 1], up.share[row + 1]}};
            if (cell.width() == 0 || cell.height() == 0) continue;
            const std::uint32_t first = geometry_.nextIndex();
            addCell(cell, area, {sprite.uv().at(share.min), sprite.uv().at(share.max)}, packed);

            // A squeezed middle would be read from a smaller level than the corners, and look blurred beside them.
            const Vec2 squeeze = share.size() * sprite.pixelSize() * unitsPerPixel / glm::abs(cell.size());
            const float sharpening = std::log2(std::max({squeeze.x, squeeze.y, 1.f}));
            for (render::Vertex& vertex : std::span(geometry_.vertices).subspan(first)) vertex.softness = -sharpening;
        }
    }
    submit(Shading::Picture, sprite);
}

void Painter::tiled(const Sprite& sprite, const Rect& area, Vec2 tileSize, Color color, Vec2 offset) {
    // Whole tiles of offset change nothing, so only the fraction counts. Across two tiles with an
    // offset of 0.25, start is 0.25 and end 2.25: the columns show 0.25 to 1, then 0 to 1, then 0
    // to 0.25.
    const Vec2 start = glm::fract(offset);
    const Vec2 end = start + (area.max - area.min) / tileSize;
    // The limit bounds how much geometry one call can make, and the size test comes first because
    // the division above may have been by zero.
    const bool tileable = tileSize.x > 0 && tileSize.y > 0 && std::ceil(end.x) * std::ceil(end.y) <= mostTiles;
    if (!tileable) return this->sprite(sprite, area, color);

    const std::uint32_t packed = pack(color);
    for (Vec2 tile(0); tile.y < end.y; ++tile.y) {
        for (tile.x = 0; tile.x < end.x; ++tile.x) {
            const Vec2 low = glm::max(tile, start);
            const Vec2 high = glm::min(tile + 1.f, end);
            addCell({area.min + (low - start) * tileSize, area.min + (high - start) * tileSize}, area,
                    {sprite.uv().at(low - tile), sprite.uv().at(high - tile)}, packed);
        }
    }
    submit(Shading::Picture, sprite, sprite.opaque());
}

void Painter::silhouette(const Sprite& sprite, const Rect& area, Color color, float spread) {
    const int copies = spread > 0 ? silhouetteCopies : 1;
    // The copies pile up, so each is thinned to let a fading outline fade evenly.
    if (copies > 1) color.a *= color.a;
    for (int copy = 0; copy < copies; ++copy) {
        // The copies stand 30 degrees apart on a circle of radius `spread`, and together they
        // cover the grown shape.
        const Vec2 shift = direction(360.f * static_cast<float>(copy) / silhouetteCopies) * spread;
        addQuad({area.min + shift, area.max + shift}, sprite.uv(), pack(color));
    }
    submit(Shading::Silhouette, sprite);
}

void Painter::addMesh(const Sprite& sprite, std::span<const PaintVertex> vertices, std::span<const int> indices) {
    const auto isOutside = [&](int index) { return index < 0 || index >= std::ssize(vertices); };
    // Checked before anything is added, so a throw leaves the scratch geometry empty.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, isOutside)) {
        throw std::invalid_argument("A mesh's triangles do not match its vertices");
    }
    for (const PaintVertex& vertex : vertices) {
        geometry_.vertices.push_back({toClip(vertex.position), sprite.uv().at(vertex.uv), pack(vertex.color)});
    }
    // The indices are taken as they are, without an offset, which holds only because the scratch
    // geometry is empty when this is called.
    geometry_.indices.assign(indices.begin(), indices.end());
}

void Painter::triangles(const Sprite& sprite, std::span<const PaintVertex> vertices, std::span<const int> indices) {
    addMesh(sprite, vertices, indices);
    submit(Shading::Picture, sprite, sprite.opaque() || !sprite);
}

} // namespace fb
