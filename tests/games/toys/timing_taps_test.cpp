/*
 * Checks the hit window of the cookie game at its edges, and that the screw game has a screw and a
 * plank ready after a full round.
 */
#include "games/toys/timing_taps/screw_tap.hpp"
#include "harness/game_test.hpp"

namespace fb::timing_taps {
namespace {

using TimingTaps = GameTest;

TEST_F(TimingTaps, TheWindowIncludesItsBounds) {
    launch("CookieTap");
    const auto& toy = find<Glider>();
    // Both bounds count as hits, and 0.1 beyond the upper one is a miss.
    for (const auto& [x, hits] : {std::pair{toy.MinXPos, true}, {toy.MaxXPos, true}, {toy.MaxXPos + 0.1f, false}}) {
        toy.MoveCookie->rect().setAnchoredPosition({x, 0});
        EXPECT_EQ(toy.isOverTarget(), hits) << x;
    }
}

TEST_F(TimingTaps, AFreshScrewAndPlankStandReadyOnceAllThreeHaveBeenUsed) {
    launch("Screw tap");
    ASSERT_EQ(play(), PlayResult::Played);
    waitFor("Drop");
    const auto& toy = find<ScrewTap>();
    // The second screw and plank stand at the centre, and the first screw is back at height 0.
    EXPECT_NEAR(toy.Kill[1]->position().x, 0, 1e-3);
    EXPECT_NEAR(toy.Table[1]->position().x, 0, 1e-3);
    EXPECT_EQ(toy.Kill[0]->rect().anchoredPosition().y, 0);
    // One drill sound for each screw that was counted.
    EXPECT_EQ(record.sounds("shell/drill"), toy.KillCounter);
}

} // namespace
} // namespace fb::timing_taps
