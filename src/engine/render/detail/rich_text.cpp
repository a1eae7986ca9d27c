/*
 * Turns marked-up UTF-8 text into letters that carry their own style. At each position a known tag
 * is taken off and changes the open styles; otherwise one character is decoded and given the style
 * in force. Colours and sizes are stacks, while bold and italic are plain switches.
 */
#include "engine/render/detail/rich_text.hpp"

#include "engine/core/color_text.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>

namespace fb::render {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 9> namedColors{{{"white", "#FFFFFF"},
                                                                                    {"black", "#1E1B4B"},
                                                                                    {"grey", "#808080"},
                                                                                    {"red", "#F0476B"},
                                                                                    {"orange", "#FFA62B"},
                                                                                    {"yellow", "#FFD966"},
                                                                                    {"green", "#22B87A"},
                                                                                    {"blue", "#2F8CF0"},
                                                                                    {"purple", "#8257F2"}}};

std::optional<Color> parseColor(std::string_view text) {
    for (const auto& [name, code] : namedColors) {
        // Names must match exactly. Other text goes to the hex parser as it stands.
        if (text == name) text = code;
    }
    return parseHexColor(text);
}

std::optional<float> parseSize(std::string_view text, float base) {
    const bool isShare = text.ends_with('%');
    if (isShare) text.remove_suffix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    // The whole text must be digits, so "1.5" is refused. Empty text and a number too large for an
    // int leave `value` at 0 and are refused by the second test.
    if (std::from_chars(text.data(), end, value).ptr != end || value <= 0) return std::nullopt;
    // With a base of 20, "150%" gives 30 and "24" gives 24.
    return static_cast<float>(value) * (isShare ? base / 100 : 1);
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    // Keeps a reference, so the format must outlive this object.
    explicit OpenTags(const TextFormat& format) : format_(format) {}

    /// Takes a tag off the front of the text, if one is there.
    bool consume(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const size_t end = text.find('>');
        // On failure the text is left untouched and the '<' comes out as an ordinary character. In
        // "a < b <b>" the first '<' reaches to the only '>' and yields the unknown tag " b <b";
        // the real tag is still found later.
        if (end == std::string_view::npos || !apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    TextLayout::Letter style(char32_t code) const {
        return {.code = code,
                .weight = bold_ ? FontWeight::Bold : format_.weight,
                .italic = italic_,
                .size = sizes_.empty() ? format_.size : sizes_.back(),
                .color = colors_.empty() ? std::nullopt : std::optional(colors_.back())};
    }

private:
    bool apply(std::string_view tag) {
        if (tag.starts_with("color=")) return open(colors_, parseColor(tag.substr(tag.find('=') + 1)));
        // Shares refer to the format's size, not to the enclosing tag: at base 20, "50%" inside
        // "50%" is 10, not 5.
        if (tag.starts_with("size=")) return open(sizes_, parseSize(tag.substr(tag.find('=') + 1), format_.size));
        if (tag == "/color") return close(colors_);
        if (tag == "/size") return close(sizes_);
        if (tag == "b" || tag == "/b") {
            // Nothing is counted, so a single closing tag ends bold however often it was opened.
            bold_ = tag == "b";
            return true;
        }
        if (tag == "i" || tag == "/i") {
            italic_ = tag == "i";
            return true;
        }
        return false;
    }

    template <class T>
    static bool open(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool close(std::vector<T>& stack) {
        // A closing tag with nothing open is still swallowed.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    const TextFormat& format_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    bool bold_ = false;
    bool italic_ = false;
};

// Takes one character off the front of a text that must not be empty, and gives the replacement
// character for broken encoding.
char32_t consumeCharacter(std::string_view& text) {
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    // The number of leading one bits is the length of the sequence: 0 for ASCII, 1 for a stray
    // continuation byte, 2 to 4 for a lead byte.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    // Strips the length bits. For C3 A9 the length is 2, the mask 0x1F and the start 3; adding the
    // low six bits of A9 gives 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        // The byte that breaks the sequence is not consumed, so it can begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

} // namespace

std::vector<TextLayout::Letter> styledLetters(std::string_view text, const TextFormat& format) {
    std::vector<TextLayout::Letter> letters;
    // A letter uses up at least one byte, so this is always enough.
    letters.reserve(text.size());
    OpenTags tags(format);
    while (!text.empty()) {
        if (format.rich && tags.consume(text)) continue;
        letters.push_back(tags.style(consumeCharacter(text)));
    }
    return letters;
}

} // namespace fb::render
