/*
 * Drops numbered blocks into lanes and checks where they land, merge and end the game. The falling
 * block's number is overwritten before it is dropped, so results do not depend on what the game
 * deals. A drop ends by waiting for the next block, so merges have settled before cells are read.
 */
#include "games/board/number_merge/game_scene.hpp"
#include "harness/game_test.hpp"

namespace fb::number_merge {
namespace {

struct NumberMerge : GameTest {
    void begin() {
        set("FirstTimePlay", 1);
        launch("NumberMerg");
        awaitBlock();
    }

    GameScene& board() { return find<GameScene>(); }

    void awaitBlock() {
        // The end of the game counts too, or a drop that ends it would wait for a block that does
        // not come.
        waitFor("a block", [&] { return board().isDragging || board().GameOver->isActive(); });
    }

    void drop(int number, int lane) {
        board().newBlock->setNumber(number);
        tap(board().lanesRect[lane]);
        awaitBlock();
    }

    int numberAt(int lane, int row) {
        const Ref<Block> block = board().GetCell(lane, row)->block;
        // An empty cell reads as 0.
        return block ? block->Number() : 0;
    }
};

TEST_F(NumberMerge, ABlockDoublesForEachEqualNeighbourSinksAndChains) {
    begin();
    drop(16, 0);
    drop(4, 0);
    drop(4, 1);
    // This 4 lands on a 4 with another at its left: two equal neighbours double it twice, to 16.
    // It sinks beside the 16 in lane 0 and becomes 32, so the score is 16 + 32 = 48.
    drop(4, 1);
    EXPECT_TRUE(shows("+16"));
    EXPECT_EQ(numberAt(1, 0), 32);
    EXPECT_EQ(numberAt(0, 0), 0);
    wait(1);
    EXPECT_EQ(board().txtScore->text(), "48");
    EXPECT_EQ(board().BestScore->text(), "48");
    EXPECT_EQ(settings::getInt("TopScore"), 0);
}

TEST_F(NumberMerge, ADragDropsIntoTheLastLaneTouched) {
    begin();
    drag({board().lanesRect[0], board().lanesRect[3]});
    awaitBlock();
    EXPECT_NE(numberAt(3, 0), 0);
}

TEST_F(NumberMerge, ASinkingBlockIsRecordedWhereItIsShownAndOnlyOnce) {
    begin();
    const Ref<Block> block = board().newBlock;
    down(board().lanesRect[4]);
    waitFor("the landing", [&] { return !board().isDragging; }, 90);
    // The finger lifts only after the block has landed by itself, so the release must not record
    // it a second time.
    up();
    awaitBlock();
    EXPECT_EQ(board().GetCell(4, 0)->block, block);
    EXPECT_EQ(numberAt(4, 1), 0);
    EXPECT_EQ(numberAt(2, 0), 0);
}

TEST_F(NumberMerge, ASinkThatEndsInAFullLaneReplacesItsTopBlockAndEndsTheGame) {
    begin();
    for (const int number : {2, 4, 2, 4, 2}) drop(number, 0);
    board().newBlock->setNumber(4);
    tap(board().lanesRect[0]);
    // Switching the selected lane right after the tap lets lane 0 fill to the top without ending
    // the game, as the assertion below confirms.
    board().selectedLane = 1;
    awaitBlock();
    wait(0.5);
    ASSERT_FALSE(board().gameFailed);

    const Ref<Block> top = board().GetCell(0, topRow)->block;
    board().newBlock->setNumber(32);
    // Held, not tapped: the block sinks on its own into the full lane.
    down(board().lanesRect[0]);
    waitFor("the game's end", [&] { return board().GameOver->isActive(); }, 60);
    EXPECT_EQ(numberAt(0, topRow), 32);
    EXPECT_FALSE(top);
}

TEST_F(NumberMerge, AFullLaneEndsTheGameEvenForAnEqualBlock) {
    begin();
    // Only the first two 2s merge, for 4 points. The last 8 meets an equal 8 at the top, but a
    // merge would have added 16 to the stored score.
    for (const int number : {2, 2, 8, 2, 8, 2, 8, 8}) drop(number, 0);
    EXPECT_TRUE(shows("Game Over"));
    EXPECT_EQ(settings::getInt("TopScore"), 4);
    press("Replay");
    waitForLoad();
    EXPECT_EQ(numberAt(0, 0), 0);
}

TEST_F(NumberMerge, TheTutorialLeadsIntoAWholeGame) {
    launch("NumberMerg");
    EXPECT_TRUE(shows("How to Play"));
    EXPECT_EQ(play(), PlayResult::Played);
    EXPECT_EQ(settings::getInt("FirstTimePlay"), 1);
    // The tutorial and the game after it make two starts but one game over.
    EXPECT_EQ(record.events(R"({"NumberMerg":"Start"})"), 2);
    EXPECT_EQ(record.events(R"({"NumberMerg":"GameOver"})"), 1);
}

} // namespace
} // namespace fb::number_merge
