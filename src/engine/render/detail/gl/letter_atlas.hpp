#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/render/detail/gl/device.hpp"
#include "engine/render/text_layout.hpp"

#include <unordered_map>

namespace fb::gl {

/// One texture with the distance field of every letter drawn so far. It has room for the whole typeface.
class LetterAtlas {
public:
    static constexpr int side = 2048;

    struct Entry {
        /// From the pen, in shares of the font size. Blank letters have no area.
        Rect area;
        UvRect uv;
    };

    LetterAtlas();

    const Entry& find(char32_t code, FontWeight weight);
    void bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }

private:
    Entry add(char32_t code, FontWeight weight);

    TextureName texture_;
    std::unordered_map<std::uint32_t, Entry> entries_;
    glm::ivec2 cursor_{0, 0};
    int shelfHeight_ = 0;
};

} // namespace fb::gl
