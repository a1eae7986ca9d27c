/*
 * Decodes, encodes and reshapes RGBA pictures held in memory as one row-major run of pixels.
 * Decoding asks for four channels whatever the PNG holds, so the other steps can treat the pixels
 * as plain bytes, four to a pixel. Trimming and fitting build new pictures and leave their source
 * as it was. The last function turns PNG bytes into base64 text.
 */
#include "bake/image.hpp"

#include "bake/support.hpp"

#include <glm/common.hpp>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace fb::bake {

namespace {
constexpr int channels = 4;
constexpr int alphaChannel = 3;
// Fainter pixels do not widen the trimmed bounds, but those that lie inside the bounds are kept.
constexpr int leastVisibleAlpha = 24;
} // namespace

Image Image::fromPng(std::string_view bytes) {
    Image image;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &image.width, &image.height, nullptr, channels),
        &stbi_image_free);
    if (!decoded) fail("the picture cannot be decoded");
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    std::memcpy(image.pixels.data(), decoded.get(), image.pixels.size() * sizeof(Pixel));
    return image;
}

std::string Image::toPng() const {
    std::string png;
    const auto append = [](void* text, void* bytes, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), size);
    };
    stbi_write_png_to_func(append, &png, width, height, channels, pixels.data(), 0);
    return png;
}

bool Image::opaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Image Image::trimmed() const {
    glm::ivec2 first(width, height);
    glm::ivec2 last(-1, -1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a < leastVisibleAlpha) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    // `last` still holds its starting -1 only if no pixel passed the alpha test.
    if (last.x < 0) fail("there is nothing visible to trim to");

    Image visible{last.x - first.x + 1, last.y - first.y + 1};
    for (int y = first.y; y <= last.y; ++y) {
        visible.pixels.insert(visible.pixels.end(), &at(first.x, y), &at(last.x, y) + 1);
    }
    return visible;
}

Image Image::fittedTo(int size) const {
    // Multiplied before it is divided, in whole numbers: 300x100 fitted to 128 gives 128x42. The
    // floor of 1 keeps a thin strip such as 1000x2 from losing its height.
    const glm::ivec2 scaled = glm::max(glm::ivec2(width, height) * size / std::max(width, height), 1);
    Image fitted{scaled.x, scaled.y, std::vector<Pixel>(static_cast<std::size_t>(scaled.x) * scaled.y)};
    // Naming the alpha channel without the premultiplied flag weights colours by alpha, so hidden
    // colours do not bleed into the edges.
    stbir_resize_uint8_generic(&pixels[0].r, width, height, 0, &fitted.pixels[0].r, scaled.x, scaled.y, 0, channels,
                               alphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_MITCHELL, STBIR_COLORSPACE_LINEAR,
                               nullptr);
    return fitted;
}

std::string dataAddress(std::string_view png) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string address = "data:image/png;base64,";
    for (std::size_t start = 0; start < png.size(); start += 3) {
        const std::string_view bytes = png.substr(start, 3);
        unsigned group = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) group |= static_cast<unsigned char>(bytes[i]) << (16 - 8 * i);
        // Bytes 89 50 4E make the digits 34, 21, 1 and 14, "iVBO". A last group of one byte gives
        // two digits and "==".
        for (std::size_t i = 0; i < 4; ++i) address += i <= bytes.size() ? digits[group >> (18 - 6 * i) & 63] : '=';
    }
    return address;
}

} // namespace fb::bake
