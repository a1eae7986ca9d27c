#pragma once

#include "engine/assets/texture.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace fb::bake {

/// A picture as PNG has it: rows from the top down, and colours not yet multiplied by alpha.
struct Image {
    static Image fromPng(std::string_view bytes);
    std::string toPng() const;

    const Pixel& at(int x, int y) const { return pixels[y * width + x]; }
    bool opaque() const;
    /// Cut to its visible bounds.
    Image trimmed() const;
    /// Scaled so that its longer side is `size`.
    Image fittedTo(int size) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// For an SVG's `<image href>`.
std::string dataAddress(std::string_view png);

} // namespace fb::bake
