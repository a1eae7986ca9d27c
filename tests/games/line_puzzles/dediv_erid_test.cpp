/*
 * Draws one continuous path over the cells of a board and compares the ids it has collected with
 * the expected order. Level files are checked first as text and as whole packs, then boards are
 * played through touches at world positions. A board is ready once currentBlock is set; startAt()
 * waits for that, and a test that moves to another level has to wait again. Progress, hints and
 * themes are judged by the settings they leave behind.
 */
#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "games/line_puzzles/dediv_erid/game_define.hpp"
#include "games/line_puzzles/dediv_erid/gameplay_control.hpp"
#include "games/line_puzzles/dediv_erid/how_to_play.hpp"
#include "games/line_puzzles/dediv_erid/level_file.hpp"
#include "harness/game_test.hpp"
#include "monetization/app/firebase_initialize.hpp"

#include <set>

namespace fb::dediv_erid {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::Field;
using testing::Optional;

/// Level 3 is a full 3 x 3 board that starts in the middle, at cell 4.
struct DedivErid : GameTest {
    // The pack's name doubles as the settings key of its level, so it is written before the launch
    // that reads it.
    void startAt(int level, const char* pack = "Medium") {
        set(pack, level);
        launch(sceneName);
        waitFor("the board", [this] { return static_cast<bool>(board().currentBlock); });
    }
    VirEvuvGameplayControl& board() { return *VirEvuvGameplayControl::instance; }
    Spot cell(int id) { return atWorld(findObject("Block_" + std::to_string(id))->position()); }

    // The finger jumps straight from one listed cell to the next without visiting those between,
    // which lets a caller leave gaps on purpose. It presses on the first cell and lifts on the
    // last.
    void draw(const std::vector<int>& cells) {
        down(cell(cells.front()));
        for (const int id : cells) move(cell(id));
        up();
    }
    std::vector<int> path() {
        std::vector<int> ids;
        for (const auto& block : board().listCurrentBlocks) ids.push_back(block->id);
        return ids;
    }
};

TEST(DedivEridFiles, TheStartComesFirstAndMalformedTextIsNoLevel) {
    // The closing number, 4, is the start and moves to the front. The 17 just before it does not
    // become a block, and spaces and the line break make no difference.
    EXPECT_THAT(parseLevel("3, 2, 0,1,2,\n5, 17, 4"), Optional(Field(&LevelFile::blocks, ElementsAre(4, 0, 1, 2, 5))));
    // Among these are a list that breaks off after a comma, a letter, a width of 0, the number 6
    // on a board whose cells run from 0 to 5, and a size whose product, nearly ten billion, does
    // not fit a 32-bit integer.
    for (const char* text : {"", "3,2", "3,2,0,1,", "3,2,x,1", "0,2,0", "3,2,0,6", "99999,99999,0"}) {
        EXPECT_FALSE(parseLevel(text)) << text;
    }
}

TEST_F(DedivErid, EveryPackIsWholeAndCoversAllSizeBandsInPlay) {
    launch();
    for (const char* folder : {"beginner", "medium", "Hard"}) {
        std::set<int> bands;
        int position = 0;
        for (const int number : default_records::dedivErid().Level) {
            const std::optional<LevelFile> level = readLevel(folder, number);
            if (!level) FAIL() << "Level " << number << " of " << folder << " cannot be read";
            // The blocks and the solution must hold the same cells, whatever their order, and
            // agree on the start; otherwise the solution could not cover the board.
            EXPECT_TRUE(std::ranges::is_permutation(level->blocks, level->solution));
            EXPECT_EQ(level->blocks.front(), level->solution.front());
            // Levels beyond the first 210 places are still read and checked, but do not count
            // towards the size bands.
            if (position++ < 210) bands.insert(SizeTable().bandOf(static_cast<int>(level->blocks.size())).threshold);
        }
        EXPECT_EQ(bands.size(), 9u) << folder;
    }
}

TEST_F(DedivErid, EveryBoardStaysClearOfTheScreensEdgesAndWaitsForThePlayer) {
    constexpr float trayReach = 0.62f;
    constexpr float sideMargin = 24;
    constexpr float topOfButtons = 341;
    constexpr float belowTheLabel = 180;
    startAt(1);
    for (int level = 1; level <= 210; ++level) {
        waitFor("the board", [this] { return static_cast<bool>(board().currentBlock); });
        wait(1);
        ASSERT_EQ(GameDefine::instance->level, level);
        EXPECT_EQ(path().size(), 1u) << level;
        EXPECT_FALSE(board().CanWin) << level;
        // Cells lie one unit apart around the world's centre, so a board 3 wide reaches (3 - 1) /
        // 2 + 0.62 = 1.62 units to each side.
        const Vec2 reach = Vec2(board().boardWidth - 1, board().boardHeight - 1) / 2.f + trayReach;
        const Vec2 corner = Camera::main().worldToScreen(Vec3{-reach, 0});
        EXPECT_GE(corner.x, sideMargin) << level;
        EXPECT_GE(corner.y, topOfButtons) << level;
        // The tray around the board, its shadow included, stays between the screen's sides, the level label and
        // the buttons.
        const SpriteRenderer& frame = *board().frame;
        ASSERT_TRUE(frame.object().isActive()) << level;
        const Vec3 centre = frame.object().position();
        const Vec2 low = Camera::main().worldToScreen(centre - Vec3{frame.size / 2.f, 0});
        const Vec2 high = Camera::main().worldToScreen(centre + Vec3{frame.size / 2.f, 0});
        EXPECT_GE(low.x, 0) << level;
        EXPECT_LE(high.x, screen::size().x) << level;
        EXPECT_GE(low.y, topOfButtons) << level;
        EXPECT_LE(high.y, screen::size().y - belowTheLabel) << level;
        // Moves on without solving the board. The two frames let the change begin, so that the
        // wait at the top of the loop does not settle for the old board's currentBlock.
        GameDefine::instance->NextLevelOnCurrentGamePlay();
        frames(2);
    }
}

TEST_F(DedivErid, ThePathSkipsNoCellAndIsErasedByDraggingBack) {
    startAt(3);
    // Cell 0 touches the middle cell at a corner only, so the path does not grow.
    draw({4, 0});
    EXPECT_THAT(path(), ElementsAre(4));
    // From 0 straight down to 6 the finger passes over 3 without a stop, and the path takes it in.
    draw({4, 1, 0, 6});
    EXPECT_THAT(path(), ElementsAre(4, 1, 0, 3, 6));
    // Dragging from the end back to 0 removes what came after it, here 3 and 6.
    draw({6, 0});
    EXPECT_THAT(path(), ElementsAre(4, 1, 0));
}

TEST_F(DedivErid, InTheHardPackOnlyATapOnTheStartErases) {
    remote("Theme", "3");
    startAt(3, "Hard");
    // The last step goes back to 1, which would shorten the path in the Medium pack.
    draw({4, 1, 0, 1});
    EXPECT_THAT(path(), ElementsAre(4, 1, 0));
    tap(cell(4));
    EXPECT_THAT(path(), ElementsAre(4));
}

TEST_F(DedivErid, ADeadEndResetsThePath) {
    startAt(4);
    // The path has no way on from 0. It stays visible for a while and is reset between 0.6 and 1.0
    // after the lift.
    draw({1, 5, 4, 0});
    wait(0.6);
    EXPECT_EQ(path().size(), 4u);
    wait(0.4);
    EXPECT_THAT(path(), ElementsAre(1));
    EXPECT_EQ(record.sounds("shell/wrong"), 1);
}

TEST_F(DedivErid, ReplayErasesThePathAndAWinSavesTheNextLevel) {
    startAt(3);
    // Eight of the nine cells are filled and 0 is still free beside 3, so this is neither a win
    // nor a dead end. The missing wrong sound then shows that Replay alone did the erasing.
    draw({4, 1, 2, 5, 8, 7, 6, 3});
    press("Replay");
    wait(1);
    EXPECT_THAT(path(), ElementsAre(4));
    EXPECT_EQ(record.sounds("shell/wrong"), 0);
    EXPECT_EQ(play(), PlayResult::Won);
    waitForLoad();
    EXPECT_EQ(settings::getInt("Medium"), 4);
}

TEST_F(DedivErid, TheHintMendsAWrongPathAndAnAdvertisementBuysOneMore) {
    set("dedivEridHintCount", 1);
    startAt(3);
    draw({4, 1, 2});
    press("Hint");
    wait(1);
    // The hint keeps the part that agrees with the solution, 4 and 1, drops the wrong 2 and adds
    // two cells.
    EXPECT_THAT(path(), ElementsAre(4, 1, 0, 3));
    press("DedivEridRewardedHint");
    wait(8);
    // The first hint used up the single one in stock, so a count of 1 is what the advertisement
    // brought. The path keeps its length because the reward is not spent at once.
    EXPECT_EQ(settings::getInt("dedivEridHintCount"), 1);
    EXPECT_EQ(path().size(), 4u);
}

TEST_F(DedivErid, GoingBackFromTheLastLevelKeepsTheOverallCount) {
    set(overallLevelKey, 211);
    startAt(211);
    // Level 211 lies past the end of the pack, and play falls back to one of these three levels
    // while the overall count still rises by one.
    EXPECT_THAT(settings::getInt("Medium"), AnyOf(110, 130, 91));
    EXPECT_EQ(settings::getInt(overallLevelKey), 212);
}

TEST_F(DedivErid, ReplayDoesNothingWhileTheBoardIsBeingBuilt) {
    startAt(200);
    press("Skip");
    wait(0.2);
    press("Replay");
    wait(0.2);
    // Confirms that Replay was pressed during the building; once the board stood, the next check
    // would prove nothing.
    ASSERT_FALSE(board().currentBlock);
    EXPECT_FALSE(board().isDraging);
}

TEST_F(DedivErid, AShortOrderWrapsAndTheTenthBeginnerWinBringsATheme) {
    remote("Theme", "1");
    // Three entries are too few for level 10, so the order has to wrap: the board for level 11,
    // after the win, comes up as 4.
    remote("LevelsOrderdedivErid19", R"({"VarientName": "1", "Level": [0, 4, 2]})");
    set("Beginner_ThemeCounter", 9);
    startAt(10, "Beginner");
    EXPECT_FALSE(GameDefine::instance->IsCurrentThemeOnTexture);
    EXPECT_EQ(play(), PlayResult::Won);
    waitForLoad();
    wait(1);
    EXPECT_EQ(board().Level, 4);
    EXPECT_TRUE(GameDefine::instance->IsCurrentThemeOnTexture);
    EXPECT_EQ(settings::getInt("Beginner_ThemeIndex"), 1);
    EXPECT_EQ(play(), PlayResult::Won);
}

TEST_F(DedivErid, TheHelpPanelRunsItsDemonstrationAndHoldsTheBoard) {
    startAt(3);
    press("Help");
    waitFor("the last step", [this] { return find<ToturialScripts>().Indux == ToturialScripts::steps; });
    // The panel is still open, so this stroke must leave the path at its start; the same stroke
    // counts after Ok.
    draw({4, 1});
    press("NextPage");
    wait(0.3);
    press("Ok");
    EXPECT_THAT(path(), ElementsAre(4));
    draw({4, 1});
    EXPECT_THAT(path(), ElementsAre(4, 1));
}

} // namespace
} // namespace fb::dediv_erid
