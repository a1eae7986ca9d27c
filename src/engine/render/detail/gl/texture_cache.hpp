#pragma once

#include "engine/assets/texture.hpp"
#include "engine/render/detail/gl/device.hpp"

#include <unordered_map>

namespace fb::gl {

/// The graphics processor's copies of the textures in use.
class TextureCache {
public:
    /// On a screen of half the design size or less, baked pages are kept at half their size: a quarter of the memory.
    void beginFrame(bool halfSizeSuffices);
    /// Says that the frame being painted will bind this texture.
    void willUse(const Texture& texture);
    /// Frees what is gone or long unused, and after a change of scene all that this frame does not use.
    void releaseUnused(bool sceneChanged);
    void bind(const std::shared_ptr<const Texture>& texture);

    int count() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        TextureName name;
        std::weak_ptr<const Texture> source;
        std::uint64_t revision = 0;
        std::int64_t lastUsedFrame = 0;
    };

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::int64_t frame_ = 0;
    bool halfSize_ = false;
};

/// Sets how the bound texture is sampled.
void setSampling(GLint shrinking, GLint enlarging, GLint wrap);

} // namespace fb::gl
