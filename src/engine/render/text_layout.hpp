#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

enum class FontWeight { Medium, SemiBold, Bold };

enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// What decides where the letters go. Sizes are in the units of the box.
struct TextFormat {
    float size = 48;
    FontWeight weight = FontWeight::SemiBold;
    TextAlign align = TextAlign::Centre;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// Shrinks the text until it fits its box, but not below `minSize`.
    bool fit = true;
    float minSize = 0;
    float lineSpacing = 1;
    /// Understands <b>, <i>, <color=#RRGGBB[AA]> (or a plain name) and <size=N> (or N%), and their closing tags.
    bool rich = true;

    bool operator==(const TextFormat&) const = default;
};

/// A border around the letters. Its width is a share of the font size, at most 0.16.
struct TextOutline {
    Color color = colors::clear;
    float width = 0.07f;
};

/// A soft copy under the letters. Offset and blur are shares of the font size.
struct TextShadow {
    Color color = colors::clear;
    Vec2 offset{0, -0.06f};
    float blur = 0.07f;
};

/// How laid-out text is coloured. The alpha of `color` fades the outline and the shadow too.
struct TextLook {
    Color color;
    TextOutline outline;
    TextShadow shadow;
};

/// A text broken into lines and placed in a box that is centred on the origin. It needs no graphics.
class TextLayout {
public:
    struct Letter {
        char32_t code = 0;
        FontWeight weight = FontWeight::SemiBold;
        bool italic = false;
        /// The pen's place on the baseline.
        Vec2 at{0, 0};
        float size = 0;
        /// How far the pen moves on to the next letter.
        float advance = 0;
        std::optional<Color> color;
    };

    TextLayout() = default;

    /// A side of the box that is 0 sets no limit, and the text is aligned on the origin.
    TextLayout(std::string_view text, const TextFormat& format, Vec2 box = {0, 0});

    /// Lays out again only when something differs from the last time, so it can be called every frame.
    void update(std::string_view text, const TextFormat& format, Vec2 box = {0, 0});

    /// The room that the lines take.
    Vec2 size() const { return extent_; }
    Rect bounds() const;
    /// The font size after fitting.
    float fontSize() const { return fittedSize_; }
    int lineCount() const { return lines_; }
    std::span<const Letter> letters() const { return placed_; }

private:
    void layOut();

    std::string source_;
    TextFormat sourceFormat_;
    Vec2 sourceBox_{0, 0};
    std::vector<Letter> placed_;
    Vec2 extent_{0, 0};
    Vec2 corner_{0, 0};
    float fittedSize_ = 0;
    int lines_ = 0;
};

} // namespace fb
