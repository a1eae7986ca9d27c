/*
 * Checks the game-over panel and the stored best, once by letting runs end untouched and once by
 * popping a single target.
 */
#include "engine/settings/settings.hpp"
#include "games/arcade/bubble_up/game.hpp"
#include "harness/game_test.hpp"

namespace fb::bubble_up {
namespace {

using BubbleUp = GameTest;

TEST_F(BubbleUp, ThePanelShowsAHigherStoredBestAndOffersOneContinue) {
    set(bestKey, 40);
    launch("BubbleUp");
    const auto& game = find<BubbleUpScripts>();
    waitFor("Replay", 20);
    EXPECT_EQ(game.GameOverScoreBest->text(), "40");
    EXPECT_FALSE(game.BestTag->isActive());

    press("BubbleContinueLock");
    // Despite its name, this flag being true is what the test takes as play going on.
    waitFor("play to go on", [&] { return game.StopSpowning; }, 40);
    waitFor("Replay", 20);
    // The second panel no longer offers the continue, which was used up by the first.
    EXPECT_FALSE(game.GameOverContinuse->isActive());
    press("Replay");
    waitForLoad();
}

TEST_F(BubbleUp, APopScoresOnceAndANewBestIsStored) {
    launch("BubbleUp");
    const auto& game = find<BubbleUpScripts>();
    wait(2.5);
    tap(atWorld(game.Obj[0]->object().position()));
    EXPECT_EQ(game.currentScore, 1);
    waitFor("Replay", 20);
    EXPECT_TRUE(game.BestTag->isActive());
    EXPECT_EQ(settings::getInt(bestKey), 1);
}

} // namespace
} // namespace fb::bubble_up
