/*
 * Holds pictures that are either painted at run time or read from a baked page on demand. An empty
 * file name marks the writable kind, whose pixels exist from the start and are never dropped. A
 * baked page begins without pixels, loads them in `pixels`, and can release and reload them any
 * number of times.
 */
#include "engine/assets/texture.hpp"

#include "engine/assets/baked_files.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace fb {

namespace {
// Atomic, so that textures made on several threads still get different ids. The first is 1.
std::atomic<std::uint64_t> lastId = 0;
}

Texture::Texture(std::string file, int width, int height, TextureOptions options)
    : id_(++lastId), file_(std::move(file)), width_(width), height_(height), options_(options) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument(fmt::format("A texture cannot be {} x {}", width, height));
}

std::shared_ptr<Texture> Texture::create(int width, int height, Pixel fill, TextureOptions options) {
    // The constructor is private, out of reach of `make_shared`, so the texture is built here and
    // moved in, keeping its id.
    auto texture = std::make_shared<Texture>(Texture({}, width, height, options));
    texture->pixels_.assign(static_cast<std::size_t>(width) * height, fill);
    return texture;
}

std::shared_ptr<Texture> Texture::baked(std::string file, int width, int height, TextureOptions options) {
    return std::make_shared<Texture>(Texture(std::move(file), width, height, options));
}

std::span<const Pixel> Texture::pixels() const {
    // No pixels means not loaded yet, since a texture has at least one texel.
    if (pixels_.empty()) pixels_ = assets::readPage(file_, width_, height_);
    return pixels_;
}

Pixel Texture::pixel(int x, int y) const {
    return contains(x, y) ? pixels()[y * width_ + x] : Pixel{};
}

void Texture::dropPixels() const {
    // Assigning a new vector gives the memory back, where `clear` would keep it reserved. Spans
    // from `pixels` are invalid afterwards.
    if (!writable()) pixels_ = std::vector<Pixel>();
}

std::span<Pixel> Texture::edit() {
    if (!writable()) throw std::logic_error("A baked texture cannot be painted on; paint on Sprite::copyPixels()");
    // Counts when the span is handed out, before anything is painted. Whoever keeps the span and
    // paints later must call `edit` again for the change to be noticed.
    ++revision_;
    return pixels_;
}

void Texture::setPixel(int x, int y, Pixel value) {
    // Each call inside the texture counts as a change of its own; one outside counts as none, and
    // does not throw even on a baked page.
    if (contains(x, y)) edit()[y * width_ + x] = value;
}

void Texture::fill(Pixel value) {
    std::ranges::fill(edit(), value);
}

} // namespace fb
