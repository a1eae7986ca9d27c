/*
 * Turns a text and its format into letters with positions. The letters are measured once at full
 * size, then broken into lines as often as the search for a fitting scale needs, and only the
 * final placing multiplies by that scale. Until then all widths and heights are unscaled, and the
 * box limit is divided by the scale instead. `update` keeps its inputs and skips all this while
 * they stay the same.
 */
#include "engine/render/text_layout.hpp"

#include "engine/render/detail/font.hpp"
#include "engine/render/detail/rich_text.hpp"

#include <algorithm>
#include <limits>

namespace fb {
namespace {

using Letter = TextLayout::Letter;

constexpr float unlimited = std::numeric_limits<float>::infinity();
/// Lets a text fit a box that was made from its own measured size.
constexpr float roundingAllowance = 1.0001f;
// Also keeps the scale above 0 when `minSize` is 0, since the limit is divided by it.
constexpr float smallestScale = 0.02f;
constexpr int fittingSteps = 10;

// Only a view into the measured letters, which must outlive it.
struct Line {
    std::span<const Letter> letters;
    float width = 0;
    float fontSize = 0;
};

struct Paragraph {
    std::vector<Line> lines;
    Vec2 size{0, 0};
    bool splitsWord = false;
};

std::vector<Letter> measuredLetters(std::string_view text, const TextFormat& format) {
    if (format.size <= 0) return {};
    std::vector<Letter> letters = render::styledLetters(text, format);
    for (size_t index = 0; index < letters.size(); ++index) {
        Letter& letter = letters[index];
        const bool isLast = index + 1 == letters.size();
        const float kerning = isLast ? 0 : font::kerning(letter.code, letters[index + 1].code, letter.weight);
        letter.advance = (font::advance(letter.code, letter.weight) + kerning) * letter.size;
    }
    return letters;
}

Line measureLine(std::span<const Letter> letters, float emptySize) {
    while (!letters.empty() && letters.back().code == ' ') letters = letters.first(letters.size() - 1);
    // An empty line, or one of nothing but spaces, still takes up height, at the format's own
    // size.
    Line line{.letters = letters, .fontSize = letters.empty() ? emptySize : 0};
    for (const Letter& letter : letters) {
        line.width += letter.advance;
        line.fontSize = std::max(line.fontSize, letter.size);
    }
    return line;
}

// The last line is always added, so a text that ends in a newline gets an empty line after it.
// With letters 1 wide and a limit of 4, "ab cde" overflows at the d: the cut goes back to the c,
// the first line becomes "ab" without its space, and "cd" is carried over with a width of 2.
Paragraph breakLines(std::span<const Letter> letters, const TextFormat& format, float maxWidth) {
    Paragraph paragraph;
    size_t start = 0;
    const auto endLine = [&](size_t end, size_t nextStart) {
        const Line line = measureLine(letters.subspan(start, end - start), format.size);
        const float spacing = paragraph.lines.empty() ? 1 : format.lineSpacing;
        paragraph.size.x = std::max(paragraph.size.x, line.width);
        paragraph.size.y += line.fontSize * font::lineHeight * spacing;
        paragraph.lines.push_back(line);
        start = nextStart;
    };

    size_t wordStart = 0;
    float width = 0;
    for (size_t index = 0; index < letters.size(); ++index) {
        const Letter& letter = letters[index];
        width += letter.advance;
        if (letter.code == '\n') {
            endLine(index, index + 1);
            width = 0;
        } else if (letter.code == ' ') {
            wordStart = index + 1;
        } else if (format.wrap && width > maxWidth && index > start) {
            paragraph.splitsWord |= wordStart <= start;
            const size_t cut = wordStart > start ? wordStart : index;
            endLine(cut, cut);
            width = measureLine(letters.subspan(cut, index + 1 - cut), 0).width;
        }
    }
    endLine(letters.size(), letters.size());
    return paragraph;
}

/// The largest scale, up to 1, at which the text fits without a word being split.
float fittingScale(std::span<const Letter> letters, const TextFormat& format, Vec2 limit) {
    const auto fits = [&](float scale) {
        const Paragraph paragraph = breakLines(letters, format, limit.x / scale);
        return !paragraph.splitsWord && paragraph.size.x * scale <= limit.x && paragraph.size.y * scale <= limit.y;
    };
    if (!format.fit || fits(1)) return 1;

    // The lower bound is returned untried when nothing larger fits, so the text may then overflow
    // its box. With size 48 and `minSize` 24 the search runs between 0.5 and 1 and tries 0.75
    // first.
    float fitting = std::clamp(format.minSize / format.size, smallestScale, 1.f);
    float tooLarge = 1;
    for (int step = 0; step < fittingSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

/// Where a run of this length starts in a room centred on 0, for the first, middle or last alignment.
template <class Alignment>
float alignedStart(Alignment alignment, float length, float room) {
    // Relies on the enumerators being 0, 1 and 2 in this order. A length of 4 in a room of 10
    // starts at -5, -2 or 1.
    return -room / 2 + (room - length) * static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, Vec2 box) {
    update(text, format, box);
}

void TextLayout::update(std::string_view text, const TextFormat& format, Vec2 box) {
    box = glm::max(box, 0.f);
    if (text == source_ && format == sourceFormat_ && box == sourceBox_) return;
    source_ = text;
    sourceFormat_ = format;
    sourceBox_ = box;
    layOut();
}

Rect TextLayout::bounds() const {
    return {corner_, corner_ + extent_};
}

void TextLayout::layOut() {
    const TextFormat& format = sourceFormat_;
    const std::vector<Letter> styled = measuredLetters(source_, format);
    const Vec2 limit = Vec2(sourceBox_.x > 0 ? sourceBox_.x : unlimited, sourceBox_.y > 0 ? sourceBox_.y : unlimited) *
                       roundingAllowance;
    const float scale = styled.empty() ? 1 : fittingScale(styled, format, limit);
    const Paragraph paragraph = styled.empty() ? Paragraph() : breakLines(styled, format, limit.x / scale);

    fittedSize_ = format.size * scale;
    lines_ = static_cast<int>(paragraph.lines.size());
    extent_ = paragraph.size * scale;
    // The y axis points up, so the start is negated and this is at first the top edge of the text.
    // At the top of a room of 10 it is 5, and each line then moves it down.
    float bottom = -alignedStart(format.verticalAlign, extent_.y, sourceBox_.y);
    corner_ = {alignedStart(format.align, extent_.x, sourceBox_.x), bottom - extent_.y};

    placed_.clear();
    float spacing = 1;
    for (const Line& line : paragraph.lines) {
        const float size = line.fontSize * scale;
        bottom -= size * font::lineHeight * spacing;
        spacing = format.lineSpacing;
        Vec2 pen(alignedStart(format.align, line.width * scale, sourceBox_.x),
                 bottom + size * (font::lineHeight - font::ascent));
        for (Letter letter : line.letters) {
            letter.size *= scale;
            letter.advance *= scale;
            letter.at = pen;
            pen.x += letter.advance;
            // Spaces move the pen but are not kept, so there can be fewer placed letters than
            // characters.
            if (letter.code != ' ') placed_.push_back(letter);
        }
    }
}

} // namespace fb
