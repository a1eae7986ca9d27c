/*
 * Links pictures on the left with their partners on the right by dragging between anchors, then
 * looks at the links, the cells' sprites, the stored level and the recorded events. Some boards
 * pair two columns, while others ask for two pictures that belong to a single result cell at
 * right(0). Levels count from 0 in the settings and from 1 in the label. A finished board is
 * replaced by a new one, so cells are looked up again for each use.
 */
#include "engine/physics2d/queries.hpp"
#include "engine/ui/image.hpp"
#include "games/line_puzzles/emoji_puzzle/board.hpp"
#include "games/line_puzzles/emoji_puzzle/flow.hpp"
#include "harness/game_test.hpp"
#include "harness/taps.hpp"

namespace fb::emoji_puzzle {
namespace {

struct EmojiPuzzle : GameTest {
    void startAt(int level) {
        set(levelKey, level);
        launch(sceneName);
        wait(1);
    }
    // An index outside the list throws here and in right() instead of reading past the end.
    Cell& left(int index) { return *find<Board>().leftGridItems.at(index); }
    Cell& right(int index) { return *find<Board>().rightGridItems.at(index); }
    static bool wears(const Cell& cell, const Sprite& state) { return cell.cellImage->sprite() == state; }

    // The link may start on either side; the short wait gives the board time to judge the lift.
    void join(const Cell& from, const Cell& to) {
        drag({atWorld(from.anchor()), atWorld(to.anchor())}, 0.5);
        wait(0.1);
    }
};

TEST_F(EmojiPuzzle, TheTutorialOffersOnePairAtATimeAndLeadsToTheSecondLevel) {
    startAt(0);
    EXPECT_FALSE(shows("Hint") || shows("Skip"));
    // These two are not the pair on offer, so the drag must leave no link.
    join(left(1), right(1));
    EXPECT_FALSE(left(1).toObject);
    EXPECT_EQ(play(), PlayResult::Won);
    EXPECT_GT(record.events("Level_0Win"), 0);
    waitForLoad();
    wait(0.5);
    EXPECT_TRUE(shows("LEVEL 2") && shows("Hint") && shows("Skip"));
}

TEST_F(EmojiPuzzle, ANewLinkReplacesTheOldAndAnUnfinishedDragUndoesIt) {
    startAt(1);
    join(right(0), left(0));
    // Takes over right(0) from left(0), which has to lose its link and regain its default look.
    // The finished link is stored on both cells.
    join(left(1), right(0));
    EXPECT_FALSE(left(0).toObject);
    EXPECT_TRUE(wears(left(0), left(0).defaultOption));
    EXPECT_EQ(right(0).toObject.get(), &left(1));
    // Drops the link in empty space, which clears both of its ends.
    drag({atWorld(right(0).anchor()), atWorld(0, 0)});
    EXPECT_FALSE(left(1).toObject || right(0).toObject);
}

TEST_F(EmojiPuzzle, EveryWrongPairTurnsRedAndRetryBringsTheSameLevel) {
    startAt(1);
    join(left(0), right(0));
    press("Hint");
    EXPECT_TRUE(wears(left(1), left(1).hintOption) && wears(right(1), right(1).hintOption));
    join(left(1), right(2));
    join(left(2), right(1));
    // The first pair is right and must not turn red along with the two crossed ones.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(wears(left(i), left(i).wrongOption), i > 0);
    press("Retry");
    wait(4);
    EXPECT_FALSE(find<Board>().IsWinOrLoseDone);
    EXPECT_EQ(storedLevel(), 1);
}

TEST_F(EmojiPuzzle, AHintTappedTwiceInQuickSuccessionIsOneHint) {
    startAt(1);
    record.clear();
    press("Hint");
    wait(1);
    // A single hint may record its event more than once, so the double taps are compared with this
    // count and not with 1.
    const int once = record.events("Hint_Used");
    ASSERT_GT(once, 0);
    for (const int gap : {1, 6, 15}) {
        // The place is fixed before the taps, so the second one lands there whatever the first has
        // done to the button.
        const Vec2 hint = Spot(waitFor("Hint")).point;
        record.clear();
        tapTwice(*this, Spot(hint), gap);
        wait(1);
        EXPECT_EQ(record.events("Hint_Used"), once) << gap;
    }
}

TEST_F(EmojiPuzzle, ATapOnTheResultCellIsNotJudgedAsAPicture) {
    startAt(4);
    for (const Ref<Cell>& picture : find<Board>().leftGridItems) {
        if (picture->serialNumber != 1) continue;
        join(*picture, right(0));
        // The second right picture wins and ends the board, and its cells must not be touched
        // after that.
        if (find<Board>().IsWinOrLoseDone) break;
        // A press on the result cell without a drag; were it judged as a picture, the board could
        // be lost before the second one is joined.
        down(atWorld(right(0).anchor()));
        wait(0.1);
        up();
    }
    EXPECT_EQ(storedLevel(), 5);
    EXPECT_FALSE(shows("Skip"));
}

TEST_F(EmojiPuzzle, AWrongPictureLosesATwoPictureBoardAndTheCrossReloadsIt) {
    startAt(4);
    join(left(0), right(0));
    join(left(1), right(0));
    EXPECT_TRUE(wears(right(0), right(0).wrongOption) && shows("Wrong"));
    // Either of two click sounds may answer the button, so their sum has to rise by exactly one.
    const auto clicks = [&] { return record.sounds("emoji_puzzle/click") + record.sounds("shell/button_click"); };
    const int clicksBefore = clicks();
    press("Next");
    EXPECT_EQ(clicks(), clicksBefore + 1);
    wait(1);
    // One failure goes with two starts, the first board and its reload. Comparing the counts with
    // each other holds even if one occurrence is recorded several times.
    EXPECT_EQ(record.events("Level_4Start"), 2 * record.events("Level_4Failed"));
    EXPECT_FALSE(find<Board>().IsWinOrLoseDone);
    EXPECT_EQ(storedLevel(), 4);
}

TEST_F(EmojiPuzzle, NoBoardLinksAnythingWhenLeftAlone) {
    startAt(0);
    const int boards = static_cast<int>(find<puzzleGameController>().myLevels.size());
    for (int level = 0; level < boards; ++level) {
        // Long enough for a link that forms without a touch to show up.
        wait(4);
        ASSERT_EQ(find<puzzleGameController>().currentLevel, level);
        EXPECT_FALSE(find<Board>().IsWinOrLoseDone) << level;
        for (const Ref<Cell>& cell : find<Board>().leftGridItems) EXPECT_FALSE(cell->toObject) << level;
        // The marker parks there between drags, so a cell under it would be entered by the next press.
        const auto* twoPictures = dynamic_cast<const PuzzleEmojiLevelTwoPicMatch*>(&find<Board>());
        const Vec2 parking = twoPictures ? twoPictures->DragAbleInitialPosition : Vec2{0};
        // The marker's radius is scaled with its object, so the circle matches the area it covers
        // in the world.
        const float reach = markerRadius * find<Board>().tempObject->worldScale().x;
        for (const Collider2D* touched : physics2d::overlapCircleAll(parking, reach)) {
            EXPECT_FALSE(touched->object().get<Cell>()) << level;
        }
        EmojiPuzzleHud::instance->skipLevelBtnFun();
    }
}

TEST_F(EmojiPuzzle, ARestartedAndShuffledBoardCanStillBeWon) {
    startAt(1);
    const Ref<Board> first = find<Board>();
    join(left(0), right(1));
    // Starts the restart directly on the board, and the reference held in first becomes empty once
    // that board is destroyed. This proves that the play below runs on a new one.
    first->run(first->restartTheLevelAgain());
    wait(3);
    ASSERT_FALSE(first);
    find<Board>().randomizeThePositions();
    EXPECT_EQ(play(), PlayResult::Won);
}

TEST_F(EmojiPuzzle, PastTheListTheLastLevelRepeatsWhileTheCountGoesOn) {
    // The count rises from 44 to 45, shown as 46, while the board stays at index 29, the last in
    // the list.
    startAt(44);
    press("Skip");
    wait(1);
    EXPECT_GT(record.events("Level_29Skiped"), 0);
    EXPECT_EQ(find<puzzleGameController>().currentLevel, 29);
    EXPECT_TRUE(shows("LEVEL 46"));
}

} // namespace
} // namespace fb::emoji_puzzle
