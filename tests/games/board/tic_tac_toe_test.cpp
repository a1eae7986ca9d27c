/*
 * Checks the computer's search on bare grids first, then plays matches by touch and follows a
 * result into the tally, the settings and the event record. Cells are numbered from 1 to 9 in the
 * helpers, while the board and its boxes count from 0. The scene tests share one rule of the
 * tally: a finished match counts when NextMatch is used, and Replay leaves the stored numbers as
 * they were.
 */
#include "engine/ui/space.hpp"
#include "games/board/tic_tac_toe/match.hpp"
#include "harness/game_test.hpp"
#include "shell/flow/game_manager.hpp"
#include "tuning/app_constants.hpp"

namespace fb::tic_tac_toe {
namespace {

/// The computer's cell, from 1 to 9.
int answerTo(std::string_view cells, int depth) {
    // Index 5 goes to row 1, column 2, and a move made there comes back as 1 * 3 + 2 + 1 = 6.
    Grid board;
    for (int i = 0; i < 9; ++i) board[i / 3][i % 3] = cells[i];
    const Move move = findBestMove(board, {u'o', u'x', u'_'}, depth);
    return move.row * 3 + move.col + 1;
}

TEST(TicTacToeSearch, SeesAsFarAsItsDepth) {
    // The computer plays o, and x threatens to fill the middle row. Depth 0 misses this and takes
    // cell 2; depth 4 blocks at 6.
    EXPECT_EQ(answerTo("o__xx____", 0), 2);
    EXPECT_EQ(answerTo("o__xx____", 4), 6);
    // Its own winning move, completing the top row at 3, is found even without looking ahead.
    EXPECT_EQ(answerTo("oo_xx_x__", 0), 3);
    // One answer for each opening cell of x, in order. At depth 4 the search still settles for the
    // first free cell, which is 2 if x opened at 1 and otherwise 1.
    constexpr std::array deepAnswers{5, 1, 5, 1, 1, 3, 5, 2, 5};
    for (int opening = 0; opening < 9; ++opening) {
        std::string cells(9, '_');
        cells[opening] = 'x';
        EXPECT_EQ(answerTo(cells, 6), deepAnswers[opening]);
        EXPECT_EQ(answerTo(cells, 4), opening == 0 ? 2 : 1);
    }
}

struct TicTacToe : GameTest {
    TicTacToe() { launch("TictacToe"); }

    TicTacToeScripts& match() { return find<TicTacToeScripts>(); }

    void take(std::initializer_list<int> cells) {
        for (const int cell : cells) {
            tap(match().ticTacToeBoxes[cell - 1]);
            // Leaves time for the computer's reply before the next tap.
            wait(1.1);
        }
    }
};

TEST_F(TicTacToe, TapsOnTheIdlePanelAndItsAdvertisementPlaceNoMark) {
    // The advertisement has to stay on the screen here, so the harness must not see it off by
    // itself.
    ridesOutAds = false;
    waitFor("the idle panel", [] { return GameManager::Instance->MrecIdlePanal->isActive(); }, 60);
    const Grid empty = match().board;
    // The advertisement at the top reaches over the first row, and the panel's card over the rest.
    const Object& advertisement = waitFor("SampleRectangle");
    for (const int cell : {1, 2, 3, 5, 7, 9}) {
        const Vec2 onCell = Spot(match().ticTacToeBoxes[cell - 1]->object()).point;
        if (cell <= 3) {
            // Proves that the tap really lands on the advertisement; otherwise an unchanged board
            // would say nothing about it.
            EXPECT_TRUE(ui::topmostAt(onCell)->isWithin(advertisement));
        }
        tap(atScreen(onCell));
        wait(1.1);
    }
    drag({match().ticTacToeBoxes[0], match().ticTacToeBoxes[8]});
    wait(1.1);
    press("CloseIdlePanel");
    wait(1.1);
    EXPECT_EQ(match().board, empty);
    // With the panel gone, the same tap plays.
    take({5});
    EXPECT_NE(match().board, empty);
}

TEST_F(TicTacToe, OnlyTheNextMatchButtonStoresTheTally) {
    EXPECT_EQ(settings::getInt(themeKey), StarTheme);
    ASSERT_EQ(play(), PlayResult::Won);
    press("Replay");
    waitForLoad();
    EXPECT_EQ(match().difficulty, 4);
    EXPECT_EQ(settings::getInt("wins"), 0);

    GameManager::Instance->TicTacToePlayCount = 7;
    open("TictacToe");
    // These three cells form no line and leave the computer free to win.
    take({4, 8, 9});
    waitFor("NextMatch");
    EXPECT_TRUE(shows("You Lose"));
    press("NextMatch");
    waitForLoad();
    EXPECT_EQ(match().AiText->text(), "1");
    EXPECT_EQ(GameManager::Instance->TicTacToePlayCount, 0);
}

TEST_F(TicTacToe, AResultIsReportedUnderItsThemeAndJoinsTheTallyOnce) {
    AppConstants->CanFirebaseInGameEventOn = true;
    ASSERT_EQ(play(), PlayResult::Won);
    EXPECT_EQ(record.events("TictacToe_Theme_2_PlayerWin"), 1);
    // Calling the handler directly, twice in a row, stands for a repeated press before the next
    // match has loaded; the win must still be added once.
    match().ReplayClickFunNext();
    match().ReplayClickFunNext();
    EXPECT_EQ(settings::getInt("wins"), 1);
}

TEST_F(TicTacToe, MarksClearedByAThemeChangeMakeNoLine) {
    take({4, 5});
    press("OpenThemes");
    wait(0.3);
    press("Theme0");
    EXPECT_EQ(match().board, resetBoard());
    EXPECT_EQ(settings::getInt(themeKey), WoodTheme);
    // Cell 6 would complete the middle row with the erased marks on 4 and 5. The new marks on 6, 9
    // and 3 fill the right column, whose line image has index 5 because the three rows come before
    // the columns.
    take({6, 9, 3});
    EXPECT_FALSE(match().lineImages[1]->object().activeSelf());
    EXPECT_TRUE(match().lineImages[5]->object().activeSelf());
    waitFor("NextMatch");
    EXPECT_TRUE(match().WinOrLosePanalTicTacPanal->BorderWood->isActive());
}

TEST_F(TicTacToe, TheBestPlayDrawsAgainstTheDeepestSearch) {
    // The same play() wins at the scene's own difficulty of 4, so the draw comes from the greater
    // depth.
    match().difficulty = 6;
    EXPECT_EQ(play(), PlayResult::Played);
    EXPECT_TRUE(shows("Draw"));
}

} // namespace
} // namespace fb::tic_tac_toe
