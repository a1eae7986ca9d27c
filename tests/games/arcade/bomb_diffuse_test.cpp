/*
 * Plays the bomb game through its Cut button and checks which bomb follows a win, a miss or a
 * timeout. The tests wait on the game's own flag for the marker being on green, since the result
 * of a cut depends on that moment.
 */
#include "engine/settings/settings.hpp"
#include "games/arcade/bomb_diffuse/game.hpp"
#include "harness/game_test.hpp"
#include "tuning/app_constants.hpp"

namespace fb::bomb_diffuse {
namespace {

using BombDiffuse = GameTest;

TEST_F(BombDiffuse, DefusingTheLastBombGoesBackToTheFirst) {
    set(bombKey, bombCount - 1);
    launch("BombDiffuse");
    EXPECT_EQ(play(), PlayResult::Won);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(settings::getInt(bombKey, -1), 0);
}

// The stored index 77 names no bomb, and the game is expected to be at bomb 0. The first tap cuts
// on green; the second follows at once and misses.
TEST_F(BombDiffuse, AMissAndTheTimerBothBringTheSameBombBack) {
    set(bombKey, 77);
    launch("BombDiffuse");
    const auto& game = find<BombDiffuseScripts>();
    waitFor("green", [&] { return game.MovelineOnCorrectPos; });
    tap("Cut");
    tap("Cut");
    EXPECT_FALSE(game.BombBottomPlace->isActive());
    waitFor("Cut", 20);
    waitFor("the time to run out", [&] { return !game.BombBottomPlace->isActive(); }, 31);
    EXPECT_EQ(game.CurrntBomblvlTime, 0);
    EXPECT_EQ(game.CurrentBombIndux, 0);
}

TEST_F(BombDiffuse, TheVariationShortensTheTimesAndStaysWinnable) {
    launch("BombDiffuse");
    AppConstants->BombDiffuseVariation = true;
    for (int bomb = 0; bomb < 3; ++bomb) ASSERT_EQ(play(), PlayResult::Won);
    EXPECT_THAT(find<BombDiffuseScripts>().LevelTime, testing::ElementsAre(30, 25, 20, 15));
}

TEST_F(BombDiffuse, EveryMarkerStaysOnGreenLongerThanAPlayerTakesToReact) {
    launch("BombDiffuse");
    const auto& game = find<BombDiffuseScripts>();
    for (int marker = 0; marker < lineCount; ++marker) {
        waitFor("green", [&] { return game.MovelineOnCorrectPos; });
        const double entered = time();
        waitFor("the marker to leave the green", [&] { return !game.MovelineOnCorrectPos; });
        // The marker is timed over one whole visit to the green and cut only on a later visit, so
        // the cut does not shorten the measurement.
        EXPECT_GE(time() - entered, 0.3) << "marker " << marker;
        waitFor("green again", [&] { return game.MovelineOnCorrectPos; });
        tap("Cut");
        EXPECT_EQ(game.MoveKillCount, marker + 1);
    }
}

} // namespace
} // namespace fb::bomb_diffuse
