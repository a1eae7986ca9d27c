/*
 * Checks the stored best score, the area that starts the game and the limit on its rising pace.
 */
#include "engine/settings/settings.hpp"
#include "games/arcade/colour_match/game.hpp"
#include "harness/game_test.hpp"

namespace fb::colour_match {
namespace {

using ColourMatch = GameTest;

TEST_F(ColourMatch, ANewBestIsStoredWithoutAReplay) {
    set(bestKey, 3);
    launch("ColourMatch");
    ASSERT_EQ(play(), PlayResult::Played);
    auto& game = find<ColorMatchGameManager>();
    EXPECT_GE(settings::getInt(bestKey), 10);
    // Called directly to show the text for a new best.
    game.GameOver(true);
    EXPECT_EQ(game.gameoverText->text(), "NEW BEST SCORE\n" + std::to_string(game.score));
}

TEST_F(ColourMatch, OnlyTheLowerHalfStartsAndTheGapEndsBelowItsMinimum) {
    launch("ColourMatch");
    auto& game = find<ColorMatchGameManager>();
    game.SM->startDelay = 1000;
    // A step every 0.2 seconds gives about 20 in the 4 seconds below, enough to reach the floor of
    // 0.45.
    find<ColorMatchDificulties>().decreaseEvery = 0.2f;
    tap(atScreen(540, 1200));
    wait(1);
    EXPECT_FALSE(game.IsGameStart);
    tap(atScreen(540, 500));
    wait(4);
    EXPECT_NEAR(game.SM->spawnRate, 0.45f, 1e-4);
}

} // namespace
} // namespace fb::colour_match
