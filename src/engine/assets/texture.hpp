#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace fb {

/// One texel, with its colour already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

struct TextureOptions {
    bool repeat = false;
    /// Off shows hard texels in place of blending between them.
    bool smooth = true;
};

/// A picture in main memory, shared by `std::shared_ptr`. Rows run from the bottom up, so that texel (0, 0) and
/// uv (0, 0) are both the bottom left. The renderer keeps a copy, and renews it when `revision` moves on.
class Texture {
public:
    /// A texture to paint on at run time.
    static std::shared_ptr<Texture> create(int width, int height, Pixel fill = {}, TextureOptions options = {});
    /// A baked page, which is not read from its file until its pixels are wanted.
    static std::shared_ptr<Texture> baked(std::string file, int width, int height, TextureOptions options);

    /// Never the same for two textures of one process.
    std::uint64_t id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    glm::ivec2 size() const { return {width_, height_}; }
    bool repeats() const { return options_.repeat; }
    bool smooth() const { return options_.smooth; }
    bool writable() const { return file_.empty(); }

    std::span<const Pixel> pixels() const;
    /// Transparent outside the texture.
    Pixel pixel(int x, int y) const;
    /// Frees a baked page's pixels once they are uploaded; they are read again if wanted. A writable texture keeps its
    /// own.
    void dropPixels() const;

    /// Counts as a change. Throws on a baked page.
    std::span<Pixel> edit();
    /// Does nothing outside the texture.
    void setPixel(int x, int y, Pixel value);
    void fill(Pixel value);
    std::uint64_t revision() const { return revision_; }

private:
    Texture(std::string file, int width, int height, TextureOptions options);
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    std::uint64_t id_;
    std::string file_;
    int width_;
    int height_;
    TextureOptions options_;
    std::uint64_t revision_ = 0;
    mutable std::vector<Pixel> pixels_;
};

} // namespace fb
