#pragma once

#include "engine/render/text_layout.hpp"

namespace fb::render {

/// The characters of a UTF-8 text, styled by its tags but not yet placed. What is not a known tag stays as text.
std::vector<TextLayout::Letter> styledLetters(std::string_view text, const TextFormat& format);

} // namespace fb::render
