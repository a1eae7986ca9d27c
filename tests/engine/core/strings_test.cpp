/*
 * Pins down that split gives one piece more than there are separators, empty pieces included, so
 * an empty text gives one empty piece.
 */
#include "engine/core/strings.hpp"

#include <gtest/gtest.h>

namespace fb {
namespace {

TEST(Split, KeepsEveryPieceBetweenSeparators) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(split("3,1,2", ','), (Pieces{"3", "1", "2"}));
    EXPECT_EQ(split("no separator", ','), (Pieces{"no separator"}));
    EXPECT_EQ(split("a,,b", ','), (Pieces{"a", "", "b"}));
    EXPECT_EQ(split(",a,", ','), (Pieces{"", "a", ""}));
    EXPECT_EQ(split("", ','), (Pieces{""}));
}

} // namespace
} // namespace fb
