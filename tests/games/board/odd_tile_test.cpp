/*
 * Plays the odd-tile game by tapping either the tile that differs or its neighbour, then checks
 * score, stored best and tile size. A wrong answer ends the game, which goes on after an
 * advertisement with its score kept or starts again from 0 through Replay. Colours and faces run
 * the same game class from two scenes, with separate settings keys for their bests.
 */
#include "games/board/odd_tile/odd_tile_game.hpp"
#include "harness/game_test.hpp"

namespace fb::odd_tile {
namespace {

struct OddTile : GameTest {
    OddTileGame& game() { return find<OddTileGame>(); }

    void answer(bool right) {
        wait(0.5);
        // The modulo keeps the wrong pick among the 16 tiles: with the odd one at 15 it wraps to
        // tile 0.
        press(game().tiles()[(game().differentImageIndex + (right ? 0 : 1)) % 16]);
        wait(0.5);
    }
};

TEST_F(OddTile, ATieIsNoNewBestAndEachContinueCostsAnAdvertisement) {
    set("BestScore_ColorMatch", 1);
    launch("FindColorGame");
    for (int score = 1; score <= 2; ++score) {
        answer(true);
        answer(false);
        EXPECT_EQ(game().BestScore->text(), std::to_string(score));
        // The stored best is 1, so a score of 1 merely ties it and 2 is the first to beat it.
        EXPECT_EQ(shows("NewBest"), score == 2);
        wait(5);
        tap("Continue");
        waitFor("the continue", [&] { return !game().GameOver->isActive(); }, 60);
        EXPECT_EQ(record.ads("rewarded"), score);
    }
    EXPECT_EQ(settings::getInt("BestScore_ColorMatch"), 2);
}

TEST_F(OddTile, FacesKeepABestOfTheirOwnAndAReplayStartsFromNothing) {
    launch("FindEmoji");
    ASSERT_EQ(play(), PlayResult::Played);
    EXPECT_EQ(settings::getInt("BestScore_EmojiMatch"), game().ScoreInt);
    EXPECT_FALSE(settings::has("BestScore_ColorMatch"));
    press("Replay");
    waitForLoad();
    EXPECT_EQ(game().ScoreInt, 0);
}

TEST_F(OddTile, TilesRegainTheirSizeAfterHastyTapsAndAllVanishAfterAWrongOne) {
    launch("FindColorGame");
    wait(0.5);
    for (int round = 0; round < 6; ++round) {
        tap(game().tiles()[game().differentImageIndex]);
        // Much shorter than the pauses in answer(), so that a tap can land while the tiles are
        // still changing size.
        wait(0.12);
    }
    wait(1);
    EXPECT_EQ(game().ScoreInt, 6);
    for (const Ref<Image>& tile : game().tiles()) EXPECT_NEAR(tile->object().scale().x, 1, 0.001);
    answer(false);
    for (const Ref<Image>& tile : game().tiles()) EXPECT_NEAR(tile->object().scale().x, 0, 0.001);
}

} // namespace
} // namespace fb::odd_tile
