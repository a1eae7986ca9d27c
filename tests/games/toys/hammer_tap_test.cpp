/*
 * Taps the hit button and compares the hit counter, the nail's height and the pitch of the hammer
 * sound. The counter and the nail are separate: taps in quick succession all count, while the nail
 * sinks one step.
 */
#include "games/toys/hammer_tap/hammer_tap_scripts.hpp"
#include "harness/game_test.hpp"

namespace fb::hammer_tap {
namespace {

using HammerTap = GameTest;

TEST_F(HammerTap, TwoQuickTapsCountTwiceAndSinkTheNailOnce) {
    launch("HammerTap");
    const auto& toy = find<HammerTapScripts>();
    const float before = toy.NailRect->rect().anchoredPosition().y;
    wait(3);
    tap("Hit");
    EXPECT_FLOAT_EQ(toy.HammperSound->pitch(), 0.93f);
    tap("Hit");
    EXPECT_FLOAT_EQ(toy.HammperSound->pitch(), 1.2f);
    wait(1);
    EXPECT_EQ(toy.HitCounter, 2);
    // Two hits, but a single step of 6 and not 12.
    EXPECT_EQ(toy.NailRect->rect().anchoredPosition().y, before - 6);
}

TEST_F(HammerTap, TheCountRunsOnThroughAFreshBoard) {
    launch("HammerTap");
    ASSERT_EQ(play(), PlayResult::Played);
    ASSERT_EQ(play(), PlayResult::Played);
    // The two rounds add up to 30, so a new board does not reset the counter.
    EXPECT_EQ(find<HammerTapScripts>().HitCounter, 30);
}

} // namespace
} // namespace fb::hammer_tap
