/*
 * Lays out short texts and checks the lines, letters and sizes that come back, without drawing
 * anything. A TextLayout does its work in the constructor and again in update(), and the checks
 * read the result through its getters. Widths that depend on the font are measured with widthOf
 * instead of written down.
 */
#include "engine/render/text_layout.hpp"

#include <gmock/gmock.h>

namespace fb {
namespace {

float widthOf(std::string_view text) {
    return TextLayout(text, {}).size().x;
}

TEST(TextLayout, WrapsBetweenWordsAndSplitsOnlyAWordThatIsTooLong) {
    const TextFormat fixedSize{.fit = false};
    const float room = widthOf("level done");
    EXPECT_EQ(TextLayout("level done", fixedSize, {room, 0}).lineCount(), 1);
    EXPECT_EQ(TextLayout("level\n\ndone", fixedSize).lineCount(), 3);

    const TextLayout wrapped("level done", fixedSize, {room - 1, 0});
    EXPECT_EQ(wrapped.lineCount(), 2);
    // Index 4 is the last letter of "level" and y grows upwards, so the next letter has to lie
    // lower.
    EXPECT_LT(wrapped.letters()[5].at.y, wrapped.letters()[4].at.y);

    const TextLayout split("congratulations", fixedSize, {120, 0});
    EXPECT_GT(split.lineCount(), 2);
    EXPECT_LE(split.size().x, 120);
}

TEST(TextLayout, ShrinksJustEnoughToFitAndKeepsWordsWhole) {
    // The expected 24 is half of 48, which holds as long as the default format in widthOf measures
    // at that same size.
    const TextLayout halved("Congratulations", {.size = 48}, {widthOf("Congratulations") / 2, 500});
    EXPECT_EQ(halved.lineCount(), 1);
    EXPECT_NEAR(halved.fontSize(), 24, 0.2);

    const TextLayout paragraph("Drag the fruit and let go to drop it in the jar", {.size = 90}, {400, 150});
    EXPECT_LE(paragraph.size().x, 400.1f);
    EXPECT_LE(paragraph.size().y, 150.1f);
    EXPECT_GT(paragraph.lineCount(), 1);

    EXPECT_FLOAT_EQ(TextLayout("Congratulations", {.minSize = 36}, {10, 10}).fontSize(), 36);
    EXPECT_FLOAT_EQ(TextLayout("OK", {.size = 48}, {900, 900}).fontSize(), 48);
}

TEST(TextLayout, AlignsInItsBoxAndFollowsAChange) {
    TextLayout layout("Score", {.align = TextAlign::Left, .verticalAlign = TextVerticalAlign::Top}, {400, 200});
    // The box is centred on the origin: 400 by 200 reaches from -200 to 200 and from -100 to 100.
    EXPECT_FLOAT_EQ(layout.letters().front().at.x, -200);
    EXPECT_FLOAT_EQ(layout.bounds().max.y, 100);

    layout.update("Score", {.align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Bottom}, {400, 200});
    EXPECT_NEAR(layout.letters().back().at.x + layout.letters().back().advance, 200, 0.01);
    EXPECT_NEAR(layout.bounds().min.y, -100, 0.01);

    layout.update("", {});
    EXPECT_TRUE(layout.letters().empty());
}

TEST(TextLayout, KernsPairs) {
    EXPECT_LT(widthOf("To"), widthOf("T") + widthOf("o") - 1);
}

TEST(TextLayout, ReadsNestedTagsAndLeavesOtherTextAlone) {
    const TextLayout layout("a<color=#FF0000>b<b><size=200%>é</size></b></color>d", {.size = 10});
    const auto letters = layout.letters();
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[1].color, rgb(0xFF0000));
    EXPECT_EQ(letters[2].code, U'é');
    EXPECT_EQ(letters[2].weight, FontWeight::Bold);
    EXPECT_FLOAT_EQ(letters[2].size, 20);
    EXPECT_FALSE(letters[3].color);

    // Known tags vanish, while a lone < and a tag with an unreadable value stay as letters.
    // std::size also counts the closing null, hence the -1.
    EXPECT_EQ(TextLayout("1<2<i>&</i><color=nope>3<", {}).letters().size(), std::size("1<2&<color=nope>3<") - 1);
    EXPECT_EQ(TextLayout("<b>x", {.rich = false}).letters().size(), 4u);
    // E2 82 starts a three-byte UTF-8 sequence that z cuts short. Both bytes together give one
    // letter, which puts z at index 1.
    EXPECT_EQ(TextLayout("\xE2\x82z\xFF", {}).letters()[1].code, U'z');
}

} // namespace
} // namespace fb
