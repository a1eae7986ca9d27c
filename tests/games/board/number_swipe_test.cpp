/*
 * Drives the sliding puzzle by touch and reads the board's own state to judge the outcome, after
 * checking the solvability rule by itself on plain lists. A scene test has to let the opening
 * shuffle run out before it reads or moves tiles, and to wait for the load after Restart or Next
 * before it looks the board up again through board().
 */
#include "games/board/number_swipe/board.hpp"
#include "harness/game_test.hpp"
#include "tuning/app_constants.hpp"

namespace fb::number_swipe {
namespace {

TEST(SlidingPuzzle, ExchangingTwoTilesMakesItUnsolvable) {
    EXPECT_TRUE(isSolvable({1, 2, 3, 4}, 2));
    // The highest number stands for the gap, so this is one move from order: 2 slides up into the
    // gap's cell and leaves 1, 2, 3, 4.
    EXPECT_TRUE(isSolvable({1, 4, 3, 2}, 2));
    EXPECT_FALSE(isSolvable({2, 1, 3, 4}, 2));
    EXPECT_TRUE(isSolvable({1, 2, 3, 4, 9, 5, 7, 8, 6}, 3));
    EXPECT_FALSE(isSolvable({2, 1, 3, 4, 9, 5, 7, 8, 6}, 3));
}

struct NumberSwipe : GameTest {
    NumberSwipe() { launch("TilePuzzleBlock"); }

    Board& board() { return find<Board>(); }
};

TEST_F(NumberSwipe, EveryShuffleCanBeSolvedAndCountsTheTilesLeftAtHome) {
    int leftAtHome = 0;
    for (int shuffle = 0; shuffle < 12; ++shuffle) {
        wait(2.2);
        const std::vector<int> numbers = board().shuffledNumbers();
        EXPECT_TRUE(isSolvable(numbers, 3));
        for (int cell = 0; cell < 9; ++cell) {
            // The last cell is expected to read as not corrected even when the gap, 9, rests
            // there.
            const bool atHome = cell < 8 && numbers[cell] == cell + 1;
            EXPECT_EQ(board().tileList[cell]->IsCorrected, atHome);
            leftAtHome += atHome;
        }
        press("Restart");
        waitForLoad();
    }
    // Without a tile at home in some shuffle, the loop would have covered the false case alone.
    EXPECT_GT(leftAtHome, 0);
}

TEST_F(NumberSwipe, SwipesBeforeTheShuffleHasEndedAreIgnored) {
    press("Restart");
    waitForLoad();
    drag({board().tileList[3], board().tileList[4]}, 0.05);
    EXPECT_EQ(board().MoveCount, 0);
}

TEST_F(NumberSwipe, ASolvedBoardIsReportedOnceAndTakesNoMoreSwipes) {
    AppConstants->CanFirebaseInGameEventOn = true;
    EXPECT_TRUE(shows("Swipe the tiles into order"));
    ASSERT_EQ(play(), PlayResult::Won);
    // The hint would only peek out from behind the shrunken board.
    EXPECT_FALSE(shows("Swipe the tiles into order"));
    const int moves = board().MoveCount;
    // On a 3 by 3 board this tile lies directly left of the last cell, so a swipe to the right
    // aims at the gap's place in a solved board.
    const Vec2 lastTile = board().tileList[7]->object().position();
    drag({atScreen(lastTile), atScreen(lastTile + Vec2{200, 0})});
    wait(1);
    EXPECT_EQ(board().MoveCount, moves);
    EXPECT_EQ(record.events("NumberSwipe_0_Complete"), 1);
}

TEST_F(NumberSwipe, TheSizesFollowOneAnotherInACircle) {
    for (const int side : {3, 4, 5}) {
        EXPECT_EQ(board().puzzleSize.x, side);
        ASSERT_EQ(play(), PlayResult::Won);
        EXPECT_TRUE(shows("MOVE COUNT : " + std::to_string(board().MoveCount)));
        press("Next");
        waitForLoad();
    }
    EXPECT_EQ(board().puzzleSize.x, 3);
}

} // namespace
} // namespace fb::number_swipe
