/*
 * Tests the block puzzle from its score tables up to whole games. Most cases write a saved game
 * into the settings and launch, so the board and the three offered shapes are known exactly; begin
 * does this, and hover and drop then carry shapes to cells. Other cases feed in broken templates
 * and saves, which must be reported or replaced by a new game. Placing, clearing and refilling
 * take time, so a case waits before it reads the result, or leaves the wait out to hit the moment
 * between.
 */
#include "engine/assets/asset_error.hpp"
#include "engine/assets/assets.hpp"
#include "engine/ui/text.hpp"
#include "games/board/grid_clear/game_play.hpp"
#include "games/board/grid_clear/help.hpp"
#include "games/board/grid_clear/saved_game.hpp"
#include "games/board/grid_clear/score.hpp"
#include "games/board/grid_clear/screen_host.hpp"
#include "harness/game_test.hpp"

namespace fb::grid_clear {
namespace {

using Picture = std::vector<std::string>;

constexpr auto savedKey = "GameProgressADVANCE";
// Ids in the catalogue of mode ADVANCE.
constexpr int square = 0;
constexpr int corner = 31;
constexpr int single = 34;

// No two empty cells share a side, so a square fits nowhere.
const Picture stuckBoard{"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#",
                         "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"};

// Turns each # into filledId and any other mark into -1: "#." becomes <Row>1,-1</Row>. Shapes and
// the id go in unchecked, so callers can also build saves that must be refused. The move count
// starts at 4.
std::string savedGame(const Picture& board, const std::string& shapes, const std::string& filledId = "1") {
    std::string rows;
    for (const std::string& row : board) {
        std::string ids;
        for (const char mark : row) ids += (ids.empty() ? "" : ",") + (mark == '#' ? filledId : "-1");
        rows += "<Row>" + ids + "</Row>";
    }
    return fmt::format("<Board><ModeName>ADVANCE</ModeName><GridClearBlockData>{}</GridClearBlockData>"
                       "<ShapeInfo>{}</ShapeInfo><Score>0</Score><TotalRescueDone>0</TotalRescueDone>"
                       "<TotalFreeRescueDone>0</TotalFreeRescueDone><MovesCount>4</MovesCount></Board>",
                       rows, shapes);
}

struct GridClear : GameTest {
    // Rows left out are added as empty ones, up to eight. A shape of -1 leaves its container
    // empty, and three of them make the game deal a new set.
    void begin(Picture board, std::array<int, 3> shapes) {
        board.resize(8, "........");
        set(savedKey, savedGame(board, fmt::format("{},{},{}", shapes[0], shapes[1], shapes[2])));
        launch("GridClear");
        wait(1);
    }

    GridClearGamePlay& game() { return *GridClearGamePlay::Instance; }
    GridClearBlock& cell(int row, int column) { return *game().cellAt({row, column}); }
    int score() { return ScoreManager::Instance->Score; }
    int filled() {
        return std::ranges::count_if(game().GridClearBlockGrid, [](Cell one) { return one->isFilled; });
    }
    Object& container(int index) { return *BlockShapeSpawner::Instance->ShapeContainers[index]; }

    /// Carries a shape until its first block is over a cell.
    void hover(int index, int row, int column) {
        // The press has to come first, since it is what sets currentShape.
        down(container(index));
        const ShapeInfo& shape = *game().currentShape;
        // The cell's position plus the offset from the first block to the shape's centre: where
        // the centre must be for that block to lie on the cell.
        const Vec3 middle = cell(row, column).object().position() + shape.object().position() -
                            shape.firstGridClearBlock.GridClearBlock->position();
        // Undoes the lift and stretch of a carried shape, y' = 1.5 * (y + 1.5). For a middle at
        // height 3 the finger goes to 0.5.
        move(atWorld(middle.x, middle.y / 1.5f - 1.5f));
    }

    void drop(int index, int row, int column) {
        hover(index, row, column);
        up();
    }
};

TEST(GridClearRules, PointsAndBombsFollowTheirTables) {
    // Points for placing four blocks, indexed by the lines they complete: 4 for none, 640 for
    // three.
    const std::array points{4, 140, 340, 640, 1040, 1540, 1840};
    for (int lines = 0; lines < std::ssize(points); ++lines) EXPECT_EQ(pointsFor(4, lines), points[lines]);

    std::vector<int> moves;
    for (int move = 1; move <= 52; ++move) {
        if (isBombDue(move)) moves.push_back(move);
    }
    // The gap between bombs shrinks: 5 moves up to move 10, 4 up to 30, 3 up to 48, then 2.
    EXPECT_EQ(moves, (std::vector{5, 10, 14, 18, 22, 26, 30, 33, 36, 39, 42, 45, 48, 50, 52}));
}

TEST(GridClearBoardTemplate, OneThatNoSaveCouldBeReadFromIsAnErrorThatNamesTheFile) {
    constexpr auto path = "grid_clear/data/BoardTemplate.xml";
    const std::string shipped = assets::text(path);
    EXPECT_EQ(checkBoardTemplate(shipped, path), shipped);

    const auto without = [&](const std::string& cut) {
        std::string text = shipped;
        const std::size_t at = text.find(cut);
        // If the text were not found, erase would throw on npos; this names the missing piece
        // first.
        EXPECT_NE(at, std::string::npos) << cut;
        return text.erase(at, cut.size());
    };
    // Inserting into an empty tag such as <PlacedBombs/> closes it with content and leaves
    // <Ignored/> behind. The result is still well-formed, so the check must object to the content
    // and not to the syntax.
    const auto with = [&](const std::string& after, const std::string& added) {
        std::string text = shipped;
        return text.insert(text.find(after) + after.size(), added);
    };
    const std::vector<std::string> damaged{
        without("<Score>0</Score>"),
        without("<ModeName>ADVANCE</ModeName>"),
        without("<MovesCount>0</MovesCount>"),
        without("<RemainingTime>60</RemainingTime>"),
        without("<GridClearBlockData/>"),
        with("<GridClearBlockData", "><Row>-1</Row></GridClearBlockData><Ignored"),
        with("<PlacedBombs", "><Bomb/></PlacedBombs><Ignored"),
        "",
        "<Board><Score>",
    };
    for (const std::string& text : damaged) {
        EXPECT_THAT([&] { checkBoardTemplate(text, path); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(path)))
            << text;
    }
}

TEST_F(GridClear, AWholeGameStoresTheBestAndCanBeReplayed) {
    launch("GridClear");
    ASSERT_EQ(play(), PlayResult::Played);
    EXPECT_GT(settings::getInt("BestScore_ADVANCE"), 100);
    EXPECT_EQ(settings::getInt(basicHelpShownKey), 1);
    EXPECT_GT(record.events("GameOver"), 0);
    EXPECT_EQ(record.ads("interstitial"), 0);
    press("Replay");
    wait(1);
    // Both are zero or more, so a sum of 0 means both are 0.
    EXPECT_EQ(score() + filled(), 0);
    EXPECT_EQ(BlockShapeSpawner::Instance->offeredShapes().size(), 3u);
    EXPECT_FALSE(shows(handHelpScreen));
}

TEST_F(GridClear, CrossingLinesClearAndTheRefillWaitsForTheLastShape) {
    begin({"..######", "..######", "#.......", "#.......", "#.......", "#.......", "#.......", "#......."},
          {square, square, -1});
    // From the last cell a square would reach off the board, so it returns to its container.
    drop(0, 7, 7);
    wait(0.5);
    EXPECT_EQ(record.sounds("grid_clear/put_back"), 1);
    drop(0, 0, 0);
    wait(1);
    // The square fills the corner and completes rows 0 and 1 and column 0: three lines with four
    // blocks make 640. Those lines held every block, so the board is empty.
    EXPECT_EQ(score(), 640);
    EXPECT_EQ(filled(), 0);
    EXPECT_EQ(game().comboText->text(), "3");
    EXPECT_EQ(record.sounds("grid_clear/clear_3"), 1);
    // Two containers are empty, yet no new shapes come while the second square is still on offer.
    EXPECT_EQ(BlockShapeSpawner::Instance->GetAllOnBoardShapeNames(), "-1,0,-1");
    drop(1, 4, 4);
    wait(1);
    EXPECT_EQ(score(), 644);
    EXPECT_EQ(BlockShapeSpawner::Instance->offeredShapes().size(), 3u);
}

TEST_F(GridClear, ARefillBeginsWithTheFirstShapeThatCompletesALine) {
    begin({"####...."}, {-1, -1, -1});
    constexpr int fourAcross = 3;
    EXPECT_EQ(BlockShapeSpawner::Instance->offeredShapes().at(0)->ShapeID, fourAcross);
}

TEST_F(GridClear, ASecondShapeBeforeTheCheckLeavesTheFirstAlone) {
    begin({}, {square, square, single});
    drop(0, 0, 0);
    // No wait after the first drop, so this one comes before its lines are checked. The cell is
    // taken: the shape goes back and the score stays at 4.
    drop(1, 0, 0);
    wait(1);
    EXPECT_EQ(score(), 4);
    EXPECT_EQ(cell(0, 0).GridClearBlockImage->alpha(), 1);
    EXPECT_EQ(container(1).childCount(), 1);
}

TEST_F(GridClear, ReorderingClosesTheGapsBetweenShapes) {
    begin({}, {-1, square, single});
    BlockShapeSpawner::Instance->ReorderShapes();
    wait(0.5);
    EXPECT_EQ(BlockShapeSpawner::Instance->GetAllOnBoardShapeNames(), "0,34,-1");
    // The position is checked too, since a shape could change container and still be drawn at its
    // old place.
    EXPECT_EQ(container(0).child(0).localPosition(), Vec3{0});
    EXPECT_EQ(container(1).child(0).localPosition(), Vec3{0});
}

TEST_F(GridClear, ASecondFingerTakesNoShape) {
    begin({}, {square, square, single});
    hover(0, 3, 3);
    // The second finger presses and lifts over another shape while the first still holds the
    // square. Nothing may be placed until the first finger lifts.
    down(container(2), 1);
    up(1);
    EXPECT_EQ(filled(), 0);
    up();
    EXPECT_EQ(filled(), 4);
}

TEST_F(GridClear, ACellFilledWhileItsOldBlockShrinksStaysVisible) {
    begin({".#######"}, {single, single, square});
    drop(0, 0, 0);
    // The cell counts as empty before its old block has finished shrinking, and the next drop uses
    // that gap. An animation still running must not hide or shrink the new block.
    waitFor("the clear", [&] { return !cell(0, 0).isFilled; });
    drop(1, 0, 0);
    wait(1);
    const Image& block = *cell(0, 0).GridClearBlockImage;
    EXPECT_TRUE(block.sprite());
    EXPECT_EQ(block.alpha(), 1);
    EXPECT_EQ(block.object().scale().x, 1);
}

TEST_F(GridClear, APreviewOfCrossingLinesGivesEveryColourBack) {
    begin({"#.######", "..#.....", "#.......", "#.......", "#.......", "#.......", "#.......", "#......."},
          {corner, -1, -1});
    // This cell lies in both row 0 and column 0, which the corner would complete together. It is
    // recoloured for two lines, and its own sprite must still come back, not the preview's.
    const Sprite own = cell(0, 0).GridClearBlockImage->sprite();
    hover(0, 0, 1);
    EXPECT_NE(cell(0, 0).GridClearBlockImage->sprite(), own);
    move(container(0));
    EXPECT_EQ(cell(0, 0).GridClearBlockImage->sprite(), own);
}

TEST_F(GridClear, TheStuckTestWaitsForTheLineToEmpty) {
    Picture board = stuckBoard;
    // Column 0 lacks only its top cell. Once the single fills it and the column clears, the square
    // fits in rows 6 and 7 at columns 0 and 1. A test made before the clearing would find no room
    // and offer a rescue.
    for (std::string& row : board) row[0] = '#';
    board[0] = "..#.#.#.";
    board[7] = "#.#.#.#.";
    board[6] = "#.##.#.#";
    // Only the last two cells of the column make room for the square.
    begin(board, {single, square, -1});
    drop(0, 0, 0);
    wait(4);
    EXPECT_FALSE(shows("Rescue"));
}

TEST_F(GridClear, AStuckRestoredBoardIsRescuedOnceAndTheNextGameIsLockedAgain) {
    set("BestScore_ADVANCE", 5000);
    begin(stuckBoard, {square, -1, -1});
    press("GridClearRescueLock");
    waitFor("the rescue", [&] { return score() == 1800; }, 30);
    wait(1);
    EXPECT_EQ(game().ColorIndux, 0);
    EXPECT_EQ(filled(), 13);

    // The rescue of this game is used up, so being stuck again leads to the end. Its 1800 points
    // must not overwrite the best of 5000.
    game().OnUnableToPlaceShape();
    press("Replay");
    EXPECT_EQ(settings::getInt("BestScore_ADVANCE"), 5000);
    wait(1);
    EXPECT_EQ(filled(), 0);
    game().OnUnableToPlaceShape();
    press("GridClearRescueLock");
    waitFor("the second rescue", [&] { return score() == 1800; }, 60);
    // One for each game: the replayed one starts locked and has to earn its rescue again.
    EXPECT_EQ(record.ads("rewarded"), 2);
}

TEST_F(GridClear, APauseSavesTheGameForOneRestore) {
    begin({}, {square, single, corner});
    drop(0, 2, 3);
    wait(1);
    background();
    quit();
    launch("GridClear");
    wait(1);
    // The square dropped at row 2, column 3 also covers row 3, column 4. The count goes from the
    // saved 4 to 5.
    EXPECT_EQ(cell(3, 4).GridClearBlockID, square);
    EXPECT_EQ(score(), 4);
    EXPECT_EQ(game().MoveCount, 5);
    EXPECT_EQ(BlockShapeSpawner::Instance->GetAllOnBoardShapeNames(), "-1,34,31");
    EXPECT_EQ(container(1).child(0).localPosition(), Vec3{0});
    // The save is removed once it is read, so the same game cannot be restored twice.
    EXPECT_FALSE(settings::has(savedKey));
}

TEST_F(GridClear, AnUnreadableSaveStartsANewGame) {
    launch("GridClear");
    // In turn: cut short, lacking most fields, a block id outside the catalogue, a shape that is
    // no number, four shapes, and a single unknown one. stuckBoard has 32 filled cells, so a count
    // of 0 shows that none of it got in.
    for (const std::string& text : {std::string("<Board>"), std::string("<Board><ModeName>ADVANCE</ModeName></Board>"),
                                    savedGame(stuckBoard, "0,0,0", "35"), savedGame(stuckBoard, "0,x,0"),
                                    savedGame(stuckBoard, "0,0,0,0"), savedGame(stuckBoard, "99")}) {
        set(savedKey, text);
        open("GridClear");
        wait(1);
        EXPECT_EQ(filled(), 0) << text;
        EXPECT_FALSE(settings::has(savedKey));
    }
}

std::string mutated(std::string text, Random& chance) {
    static const std::vector<std::string> junk{"",  "-",      "9", "2147483647", "-2147483648",
                                               ",", ",1,1,1", "<", "x",          "</Row><Row>"};
    for (int edits = chance.range(1, 4); edits > 0; --edits) {
        const std::size_t anywhere = chance.range(0, static_cast<int>(text.size()));
        // Most edits fall on a number, since a broken tag is the easy case.
        const std::size_t at = chance.chance(0.8f) ? text.find_first_of("0123456789", anywhere) : anywhere;
        // With no digit after the chosen place, find_first_of gives npos, and min turns that into
        // an edit at the end. A length running past the end is cut short by replace.
        text.replace(std::min(at, text.size()), chance.range(0, 3), chance.pick(junk));
    }
    return text;
}

TEST_F(GridClear, AMutatedSaveStillGivesABoardAndTakesTouches) {
    const std::string sound = savedGame(
        {"###.....", "........", "..#####.", "........", "........", "#......#", "........", "#######."}, "0,31,34");
    // A fixed seed gives the same 200 saves on each run, and the trace prints the one that failed.
    Random chance(1);
    launch("GridClear");
    for (int round = 0; round < 200; ++round) {
        const std::string text = mutated(sound, chance);
        SCOPED_TRACE(text);
        set(savedKey, text);
        open("GridClear");
        wait(0.6);
        ASSERT_FALSE(game().GridClearBlockGrid.empty());
        drag({container(round % 3), atScreen(chance.range(100.f, 980.f), chance.range(600.f, 1300.f))}, 0.1);
        wait(0.6);
        // Stops at the first round that logs an error. The board itself may be the saved one or a
        // new one.
        ASSERT_THAT(errors, testing::IsEmpty());
    }
}

TEST_F(GridClear, BlastModePlantsSavesAndDefusesBombs) {
    // The mode is changed between closing and reopening, with frames run first so that the old
    // board can finish closing.
    const auto restartInBlast = [&] {
        GridClearGameController::Instance->DeactivateGridClearGamePlay();
        frames();
        *GridClearGameController::gameMode = GameMode::BLAST;
        GridClearGameController::Instance->ActivateGridClearGamePlay();
        wait(1);
    };
    launch("GridClear");
    restartInBlast();
    // The next drop becomes move 5, the first on which a bomb is due.
    game().MoveCount = 4;
    drop(0, 0, 2);
    wait(1);
    EXPECT_EQ(BlockShapeSpawner::Instance->offeredShapes().size(), 3u);
    GameProgressManager::Instance->SaveGame();
    restartInBlast();

    const auto bomb = std::ranges::find_if(game().GridClearBlockGrid, [](Cell one) { return one->isBomb; });
    ASSERT_NE(bomb, game().GridClearBlockGrid.end());
    // Read after the restart, so both the bomb and its counter have come back from the save.
    EXPECT_EQ((*bomb)->bombCounter, 9);
    (*bomb)->SetCounter(1);
    (*bomb)->DecreaseCounter();
    // The two lines above run the fuse down from 1 to 0, which ends play. The rescue must set this
    // same bomb to 3.
    press("GridClearRescueLock");
    waitFor("a longer fuse", [&] { return (*bomb)->bombCounter == 3; }, 30);
}

TEST_F(GridClear, TheModeHelpLeadsToOneHand) {
    begin({}, {square, -1, -1});
    game().object().require<InGameHelp>().StopHelp();
    frames();
    settings::remove(basicHelpShownKey);
    // With the basic help marked as not yet shown, closing the mode's help must go on to the hand,
    // and touching a shape dismisses it.
    game().object().add<InGameHelp>().StartHelp();
    press("CloseHelp");
    wait(1);
    EXPECT_EQ(settings::getInt("isHelpShown_ADVANCE"), 1);
    EXPECT_TRUE(shows(handHelpScreen));
    tap(container(0));
    EXPECT_FALSE(shows(handHelpScreen));
}

} // namespace
} // namespace fb::grid_clear
