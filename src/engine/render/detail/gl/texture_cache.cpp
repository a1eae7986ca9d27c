#include "engine/render/detail/gl/texture_cache.hpp"

#include "engine/assets/pixel_buffer.hpp"

#include <glm/common.hpp>

#include <algorithm>
#include <bit>
#include <cstddef>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace fb::gl {
namespace {

constexpr int idleFramesBeforeRelease = 1800;
/// Below an eighth of their size, the neighbours in an atlas would run into each other.
constexpr int mostHalvings = 3;

/// Two channels at a time, each with eight bits of room above it for the sum.
Pixel average(Pixel a, Pixel b, Pixel c, Pixel d) {
    constexpr std::uint32_t everyOther = 0x00FF00FF;
    const auto meanOfPair = [&](int shift) {
        const auto pair = [shift](Pixel pixel) { return std::bit_cast<std::uint32_t>(pixel) >> shift & everyOther; };
        return ((pair(a) + pair(b) + pair(c) + pair(d) + 0x00020002) >> 2 & everyOther) << shift;
    };
    return std::bit_cast<Pixel>(meanOfPair(0) | meanOfPair(8));
}

std::vector<Pixel> halve(std::span<const Pixel> pixels, glm::ivec2 size) {
    const glm::ivec2 half = size / 2;
    std::vector<Pixel> halved = assets::pixelBuffer(static_cast<size_t>(half.x) * half.y);
    for (int y = 0; y < half.y; ++y) {
        const Pixel* lower = pixels.data() + static_cast<std::ptrdiff_t>(2 * y) * size.x;
        const Pixel* upper = lower + size.x;
        Pixel* row = halved.data() + static_cast<std::ptrdiff_t>(y) * half.x;
        for (int x = 0; x < half.x; ++x, lower += 2, upper += 2)
            row[x] = average(lower[0], lower[1], upper[0], upper[1]);
    }
    return halved;
}

/// The smaller levels are made here because a software driver takes a tenth of a second over each page.
void upload(const Texture& texture, bool halfSize) {
    glm::ivec2 size = texture.size();
    const int possibleHalvings = std::bit_width(static_cast<unsigned>(std::min(size.x, size.y))) - 1;
    const int halvings = texture.smooth() ? std::min(mostHalvings, possibleHalvings) : 0;
    const int skipped = halfSize && !texture.writable() && halvings == mostHalvings ? 1 : 0;
    glTexStorage2D(GL_TEXTURE_2D, halvings - skipped + 1, GL_RGBA8, size.x >> skipped, size.y >> skipped);

    std::span<const Pixel> pixels = texture.pixels();
    std::vector<Pixel> smaller;
    for (int level = 0; level <= halvings; ++level) {
        if (level > 0) {
            smaller = halve(pixels, size);
            pixels = smaller;
            size /= 2;
            texture.dropPixels();
        }
        if (level < skipped) continue;
        glTexSubImage2D(GL_TEXTURE_2D, level - skipped, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    texture.dropPixels();
    setSampling(texture.smooth() ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST, texture.smooth() ? GL_LINEAR : GL_NEAREST,
                texture.repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

/// A texture that is being painted on does without smaller levels, which would have to be renewed every frame.
void renew(const Texture& texture) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.pixels().data());
}

} // namespace

void TextureCache::beginFrame(bool halfSizeSuffices) {
    ++frame_;
    if (std::exchange(halfSize_, halfSizeSuffices) != halfSizeSuffices) entries_.clear();
}

void TextureCache::willUse(const Texture& texture) {
    if (const auto found = entries_.find(texture.id()); found != entries_.end()) found->second.lastUsedFrame = frame_;
}

void TextureCache::releaseUnused(bool sceneChanged) {
    const int allowedIdleFrames = sceneChanged ? 0 : idleFramesBeforeRelease;
    std::erase_if(entries_, [&](const auto& item) {
        return item.second.source.expired() || frame_ - item.second.lastUsedFrame > allowedIdleFrames;
    });
#ifdef __GLIBC__
    // A software driver's textures lie in the heap, which would otherwise stay as large as it has ever been.
    if (sceneChanged) malloc_trim(0);
#endif
}

void TextureCache::bind(const std::shared_ptr<const Texture>& texture) {
    Entry& entry = entries_[texture->id()];
    glBindTexture(GL_TEXTURE_2D, entry.name);
    if (entry.source.expired()) {
        upload(*texture, halfSize_);
        entry.source = texture;
    } else if (entry.revision != texture->revision()) {
        renew(*texture);
    }
    entry.revision = texture->revision();
    entry.lastUsedFrame = frame_;
}

void bindTexture(const std::shared_ptr<const Texture>& texture) {
    resource<TextureCache>().bind(texture);
}

void setSampling(GLint shrinking, GLint enlarging, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace fb::gl
