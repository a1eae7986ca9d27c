/*
 * Checks that assets are found by name, that pixels can be read back from sprites and textures,
 * and that data gives typed values. The tests launch no application. Bad input is expected to
 * throw AssetError with a message that names the asset, file or field at fault. The Data tests
 * share one parsed constant, which they only read.
 */
#include "engine/assets/assets.hpp"

#include <gmock/gmock.h>

#include <functional>

namespace fb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Assets, WhatIsMissingIsNamed) {
    const auto naming = ThrowsMessage<AssetError>(HasSubstr("no/such"));
    EXPECT_THAT([] { return Sprite("no/such"); }, naming);
    EXPECT_THAT([] { return AudioClip("no/such"); }, naming);
    EXPECT_THAT([] { return Data::load("no/such"); }, naming);
    EXPECT_THAT([] { return assets::pack("no/such"); }, naming);
    EXPECT_FALSE(assets::exists("no/such"));
    EXPECT_TRUE(assets::text("fonts/fredoka-600.woff").starts_with("wOFF"));
}

TEST(Assets, ABakedSpriteFindsItsOwnTexelsAgainAfterTheyAreDropped) {
    const Sprite dot = "kit/dot";
    EXPECT_EQ(dot, Sprite("kit/dot"));
    EXPECT_EQ(dot.pixelAt({0.5f, 0.5f}).a, 255);
    // pixelAt has already read the texels, so without this line the copy could come straight from
    // what the texture still holds.
    dot.texture()->dropPixels();

    const auto copy = dot.copyPixels();
    EXPECT_EQ(copy->pixel(copy->width() / 2, copy->height() / 2).a, 255);
    EXPECT_EQ(copy->pixel(0, 0).a, 0);
    EXPECT_THROW(dot.texture()->edit(), std::logic_error);
}

TEST(Assets, APaintedTextureCountsItsChangesAndKeepsItsPixels) {
    const Pixel red{255, 0, 0, 255};
    const auto texture = Texture::create(4, 2);
    const auto before = texture->revision();
    texture->setPixel(3, 0, red);
    // Column 4 is one past the end of a row of 4. The write has to be dropped: an unchecked index
    // 0 * 4 + 4 would colour pixel (0, 1), which is checked below.
    texture->setPixel(4, 0, red);
    texture->dropPixels();

    EXPECT_GT(texture->revision(), before);
    EXPECT_EQ(texture->pixel(0, 1), Pixel{});
    // The part holds columns 2 and 3. Inside it, x 0.75 of 2 columns is the second one, column 3,
    // and y 0.25 of 2 rows is row 0: the red pixel.
    const Sprite rightHalf = Sprite(texture).part({{0.5f, 0}, {1, 1}});
    EXPECT_EQ(rightHalf.pixelSize(), glm::vec2(2, 2));
    EXPECT_EQ(rightHalf.pixelAt({0.75f, 0.25f}), red);
}

// "huge" is 2^32 + 1, which would pass as 1 if it were cut to 32 bits. "rest" is too large for a
// float but not for a double.
const Data level = Data::parse(R"({"shots": 3, /* a remark */ "walls": [{"at": [1, 2.5], "kind": "ice"}],
                                   "grid": [[1, 2], [3]], "huge": 4294967297,
                                   "rest": 37777777777777777777777777777777777777777.4})",
                               "1.json");

TEST(Data, ReadsTypedValuesAndFallbacks) {
    EXPECT_EQ(level.get("shots", 9), 3);
    EXPECT_EQ(level.get("hints", 9), 9);
    EXPECT_EQ(level["walls"][0]["at"].vec2(), glm::vec2(1, 2.5f));
    EXPECT_EQ(level["walls"][0]["kind"].choice<int>({{"wood", 1}, {"ice", 2}}), 2);
    EXPECT_EQ(level["grid"].as<std::vector<std::vector<int>>>(), (std::vector<std::vector<int>>{{1, 2}, {3}}));
    EXPECT_TRUE(level.items("pegs").empty());
}

TEST(Data, ErrorsNameTheFileAndTheField) {
    // Each read is paired with a part of its message. In "at", 1 passes as a whole number and 2.5
    // does not, so the path ends in at[1].
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { level["walls"][0]["size"]; }, "1.json: walls[0].size is missing"},
        {[] { level["walls"][1]; }, "1.json: walls has no item 1"},
        {[] { level["walls"][0]["at"].ivec2(); }, "walls[0].at[1] must be a whole number"},
        {[] { level["shots"].integer(5, 9); }, "shots must be from 5 to 9"},
        {[] { level["huge"].integer(); }, "huge must be from"},
        {[] { level.get("rest", 0.f); }, "1.json: rest is too large a number"},
        {[] { level.get("shots", "none"); }, "shots must be a text"},
        {[] { level["walls"][0]["kind"].choice<int>({{"wood", 1}}); }, "kind must be one of: wood"},
        {[] { Data::parse("{", "2.json"); }, "2.json"},
    };
    for (const auto& [read, message] : cases) EXPECT_THAT(read, ThrowsMessage<AssetError>(HasSubstr(message)));
}

} // namespace
} // namespace fb
