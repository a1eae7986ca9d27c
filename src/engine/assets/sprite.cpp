/*
 * Makes sprites from baked names or run-time textures and derives new ones from them. A sprite is
 * a shared pointer to details that do not change, so copying is cheap, and `withPivot` and `part`
 * build new details instead of altering shared ones. A named sprite comes from one catalogue for
 * the whole process, which looks it up in the manifest once and lets sprites of the same page
 * share a texture. Pixels are decoded only when `pixelAt` or `copyPixels` asks the texture for
 * them.
 */
#include "engine/assets/sprite.hpp"

#include "engine/assets/assets.hpp"
#include "engine/assets/detail/library.hpp"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>
#include <map>
#include <mutex>

namespace fb {

/// The baked sprites and pages named so far. Baked content never changes, so it outlasts a run.
struct Sprite::Catalogue {
    Sprite find(std::string_view name) {
        // Guards both maps, and stays held while `describe` fills `pages`.
        const std::scoped_lock lock(mutex);
        if (const auto known = sprites.find(name); known != sprites.end()) return known->second;

        const auto entry = assets::manifest().sprites.find(name);
        if (entry == assets::manifest().sprites.end()) throw AssetError(fmt::format("There is no sprite \"{}\"", name));
        // The right side runs first, so a throw in `describe` leaves no empty sprite under this
        // name.
        return sprites[entry->first] = describe(entry->first, entry->second);
    }

    Sprite describe(const std::string& name, const assets::SpriteEntry& entry) {
        // The key includes `repeat` because that is an option of the texture: a page used both
        // ways gets two textures.
        auto& page = pages[{entry.page, entry.repeat}];
        if (!page) {
            page =
                Texture::baked(assets::pathOf(entry.page), entry.pageWidth, entry.pageHeight, {.repeat = entry.repeat});
        }
        const glm::vec2 pageSize = page->size();
        // The uv run from this corner to the opposite one, as fractions of the page. On a page of
        // 1024 x 512, a sprite of 128 x 64 at (256, 128) gets (0.25, 0.25) to (0.375, 0.375).
        const glm::vec2 corner(entry.x, entry.y);
        const auto [left, bottom, right, top] = entry.border;
        return Sprite(Details{
            .name = name,
            .pixelSize = {entry.designWidth, entry.designHeight},
            .options = {{entry.pivotX, entry.pivotY}, entry.pixelsPerUnit, {left, bottom, right, top}},
            .opaque = entry.opaque,
            .texture = page,
            .uv = {corner / pageSize, (corner + glm::vec2(entry.width, entry.height)) / pageSize},
        });
    }

    std::mutex mutex;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<std::pair<std::string, bool>, std::shared_ptr<Texture>> pages;
};

Sprite::Sprite(std::string_view name) {
    static Catalogue catalogue;
    // Copies the catalogue's pointer. Sprites compare by that pointer, so two of the same name are
    // equal, while one from `withPivot` differs from its source even with the same pivot.
    if (!name.empty()) *this = catalogue.find(name);
}

Sprite::Sprite(std::shared_ptr<Texture> texture, SpriteOptions options) {
    // The initialisers run in the order written, so the size is read before the texture is moved
    // away. A null texture leaves the sprite empty.
    if (texture)
        *this =
            Sprite(Details{.pixelSize = texture->size(), .options = std::move(options), .texture = std::move(texture)});
}

Sprite::Sprite(Details details) : details_(std::make_shared<const Details>(std::move(details))) {}

// Stands in for the details of empty sprites, so that the getters need no check of their own.
const Sprite::Details& Sprite::none() {
    static const Details nothing;
    return nothing;
}

bool Sprite::exists(std::string_view name) {
    return assets::manifest().sprites.contains(name);
}

Sprite Sprite::withPivot(glm::vec2 pivot) const {
    if (empty()) return {};
    Details changed = details();
    changed.options.pivot = pivot;
    return Sprite(std::move(changed));
}

Sprite Sprite::part(const UvRect& fractions) const {
    if (empty()) return {};
    Details changed = details();
    // Half the width of a 128-pixel sprite is 64 pixels wide. The pivot stays the same fraction,
    // now of the part.
    changed.pixelSize *= fractions.max - fractions.min;
    // Borders are measured from the edges of the whole picture, so a part starts without them.
    changed.options.border = {};
    // The fractions are of this sprite, not of its page, and so go through its own uv: 0.5 within
    // 0.25 to 0.375 is 0.3125. This lets parts be taken of parts.
    changed.uv = {uv().at(fractions.min), uv().at(fractions.max)};
    return Sprite(std::move(changed));
}

Pixel Sprite::pixelAt(glm::vec2 fraction) const {
    // A fraction of 1 is outside, as it would fall on the texel after the sprite's last.
    const bool inside = fraction.x >= 0 && fraction.y >= 0 && fraction.x < 1 && fraction.y < 1;
    if (empty() || !inside) return {};
    const glm::ivec2 texel = uv().at(fraction) * glm::vec2(texture()->size());
    return texture()->pixel(texel.x, texel.y);
}

std::shared_ptr<Texture> Sprite::copyPixels() const {
    if (empty()) return nullptr;
    const Texture& page = *texture();
    // Rounds because a product of fractions may land just below a whole number, and cutting 2.9999
    // down to 2 would shift the copy by a texel.
    const glm::ivec2 corner = glm::round(uv().min * glm::vec2(page.size()));
    const glm::ivec2 extent = glm::round((uv().max - uv().min) * glm::vec2(page.size()));

    auto copy = Texture::create(extent.x, extent.y, {}, {.repeat = page.repeats(), .smooth = page.smooth()});
    const std::span<Pixel> texels = copy->edit();
    for (int y = 0; y < extent.y; ++y) {
        for (int x = 0; x < extent.x; ++x) texels[y * extent.x + x] = page.pixel(corner.x + x, corner.y + y);
    }
    return copy;
}

} // namespace fb
