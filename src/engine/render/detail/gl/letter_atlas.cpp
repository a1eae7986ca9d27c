/*
 * Packs the distance fields of letters into one single-channel texture as they are first asked
 * for. A lookup that misses makes the field, uploads it at the cursor and remembers where it went.
 */
#include "engine/render/detail/gl/letter_atlas.hpp"

#include "engine/render/detail/font.hpp"
#include "engine/render/detail/gl/texture_cache.hpp"

namespace fb::gl {

LetterAtlas::LetterAtlas() {
    bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, side, side);
    setSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

const LetterAtlas::Entry& LetterAtlas::find(char32_t code, FontWeight weight) {
    // The weight takes the two lowest bits and so must stay below 4: code 65 with weight 1 gives
    // 261.
    const std::uint32_t key = code << 2 | static_cast<std::uint32_t>(weight);
    const auto found = entries_.find(key);
    // Blank results are stored too, so they are not made again.
    return found != entries_.end() ? found->second : entries_[key] = add(code, weight);
}

LetterAtlas::Entry LetterAtlas::add(char32_t code, FontWeight weight) {
    const font::DistanceField field = font::distanceField(code, weight);
    // Starts a new shelf below the tallest letter of this one. A field 40 wide at x = 2020 would
    // end at 2060, so with y = 60 and a shelf height of 30 the cursor moves to (0, 90).
    if (cursor_.x + field.width > side) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (field.values.empty() || cursor_.y + field.height > side) return {};

    bind();
    // Rows are packed bytes, while the default alignment of 4 would expect padding after widths
    // such as 13.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, cursor_.x, cursor_.y, field.width, field.height, GL_RED, GL_UNSIGNED_BYTE,
                    field.values.data());
    const Vec2 corner = cursor_;
    const Vec2 size(field.width, field.height);
    cursor_.x += field.width;
    shelfHeight_ = std::max(shelfHeight_, field.height);
    return {.area = {field.origin, field.origin + size / Vec2(font::fieldPixelsPerEm)},
            .uv = {corner / Vec2(side), (corner + size) / Vec2(side)}};
}

} // namespace fb::gl
