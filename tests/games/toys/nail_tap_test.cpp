/*
 * Hits nails as they pass and checks that a hit counts only when a nail is in position, and that
 * one extra hit fails the current pass alone.
 */
#include "games/toys/nail_tap/nail_tap.hpp"
#include "harness/game_test.hpp"

namespace fb::nail_tap {
namespace {

using NailTap = GameTest;

TEST_F(NailTap, ANailCanCountTwiceWhichSpoilsThePassButNotTheNext) {
    launch("Nail Tap");
    const auto& toy = find<NailTabScripts>();
    press("Hit");
    EXPECT_EQ(toy.HitCounter, 0);
    waitFor("the first nail", [&] { return toy.CanCorrectPos; });
    tap("Hit");
    EXPECT_EQ(play(), PlayResult::Failed);
    EXPECT_EQ(record.sounds("shell/hammerhit"), 8);
    // The line must have run out past 2600 before the next round begins, so that the failed pass
    // does not spill into it.
    waitFor("the end of the second pass", [&] { return toy.MoveNailLine->rect().anchoredPosition().x > 2600; });
    EXPECT_EQ(play(), PlayResult::Won);
}

} // namespace
} // namespace fb::nail_tap
