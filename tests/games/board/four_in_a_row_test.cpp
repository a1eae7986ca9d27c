/*
 * Plays matches with taps and compares the announced result with a separate search of the board.
 * awaitTurn drives the loop and hasLine is the referee, so the game's own idea of a win is not
 * taken on trust.
 */
#include "games/board/four_in_a_row/game_controller.hpp"
#include "harness/game_test.hpp"

namespace fb::four_in_a_row {
namespace {

struct FourInARow : GameTest {
    FourInARow() { launch("FourInARow"); }

    GameController& match() { return find<GameController>(); }

    // Returns false once the match is over, which ends the caller's loop; waiting for the player's
    // turn alone would hang there.
    bool awaitTurn() {
        waitFor("the next turn", [&] { return match().awaitsPlayer() || match().btnPlayAgain->isActive(); });
        return match().awaitsPlayer();
    }

    bool hasLine(Piece side) {
        const auto& field = match().field;
        // The 42 starts are 7 columns by 6 rows: 16 is column 2, row 2. Four directions are
        // enough, since a line read backwards is found from its other end. The step {1, -1} is why
        // y is also checked against 0.
        for (int start = 0; start < 42; ++start) {
            for (const Int2& step : {Int2{1, 0}, Int2{0, 1}, Int2{1, 1}, Int2{1, -1}}) {
                int count = 0;
                for (Int2 at{start % 7, start / 7}; at.x < 7 && at.y >= 0 && at.y < 6; at += step) {
                    if (field[at.x][at.y] != side) break;
                    if (++count == 4) return true;
                }
            }
        }
        return false;
    }
};

TEST_F(FourInARow, AMatchEndsExactlyWhenASideHasFourInALine) {
    Random whim(3);
    int losses = 0;
    for (int round = 0; round < 10; ++round) {
        while (awaitTurn()) {
            ASSERT_FALSE(hasLine(Piece::Player) || hasLine(Piece::Computer));
            tap(atWorld(static_cast<float>(whim.range(0, 7)), -2));
        }
        EXPECT_EQ(shows("You Won!"), hasLine(Piece::Player));
        EXPECT_EQ(shows("You Lose!"), hasLine(Piece::Computer));
        losses += shows("You Lose!");
        press("PlayAgain");
        waitForLoad();
    }
    // Some rounds must be lost and some not, or one side of the comparison would go untested.
    EXPECT_GT(losses, 0);
    EXPECT_LT(losses, 10);
}

TEST_F(FourInARow, AFullColumnRefusesAndAFullBoardIsADraw) {
    ASSERT_TRUE(awaitTurn());
    for (auto& column : match().field) std::ranges::fill(column, Piece::Computer);
    // Only column 6 has room left, so the tap on column 0 must leave the turn with the player.
    match().field[6][0] = Piece::Empty;
    tap(atWorld(0, -2));
    EXPECT_TRUE(match().awaitsPlayer());
    tap(atWorld(7.3f, -2));
    EXPECT_FALSE(awaitTurn());
    EXPECT_TRUE(shows("Draw!"));
}

} // namespace
} // namespace fb::four_in_a_row
