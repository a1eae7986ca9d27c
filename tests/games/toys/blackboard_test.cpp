/*
 * Draws, wipes and paints with simulated fingers on the two surfaces of the toy: the board, whose
 * chalk is asked about by world position, and the slate, whose painting is read pixel by pixel.
 * Where a touch lies decides which surface takes it, what the duster does and whether the system
 * pointer shows. Each test launches the scene itself.
 */
#include "engine/core/scene.hpp"
#include "engine/input/feed.hpp"
#include "games/toys/blackboard/drawing_manager.hpp"
#include "games/toys/blackboard/mouse_draw.hpp"
#include "harness/game_test.hpp"
#include "scratch_directory.hpp"
#include "shell/effects/looks.hpp"

#include <filesystem>

namespace fb::blackboard {
namespace {

using Blackboard = GameTest;

TEST_F(Blackboard, AWipedGapStaysWhenTheChalkReturns) {
    launch("BlackBoard");
    const auto& board = find<DrawLineOnChalk>();
    drag({atWorld(-1.7f, 1), atWorld(1.7f, 1)}, 1);
    EXPECT_TRUE(board.layer->hasChalkAt({0, 1}));
    press("DusterButton");
    // The wipe runs down across the middle of the stroke. The chalk must then be missing at x = 0
    // and still there at 1.2 on either side, even after a chalk is picked up again.
    drag({atWorld(0, 1.8f), atWorld(0, 0)}, 0.5);
    press("Chalk1");
    wait(0.2);
    EXPECT_FALSE(board.layer->hasChalkAt({0, 1}));
    EXPECT_TRUE(board.layer->hasChalkAt({-1.2f, 1}));
    EXPECT_TRUE(board.layer->hasChalkAt({1.2f, 1}));
    const Object& stroke = *board.listLine.at(0);
    EXPECT_EQ(std::ssize(stroke.allInChildren<LineRendParent>()), stroke.childCount() - 2);
}

TEST_F(Blackboard, AStrokeStopsAtTheSlateWhichTakesPaintInstead) {
    launch("BlackBoard");
    const Texture& painting = find<MouseDraw>().painting();
    // One drag runs from the board up onto the slate. A painting pixel covers two screen units, so
    // the end at 540, 1740 is pixel 270, 870.
    drag({atScreen(540, 1200), atScreen(540, 1740)}, 1);
    EXPECT_TRUE(find<ChalkLayer>().hasChalkAt({0, 1.8f}));
    EXPECT_FALSE(find<ChalkLayer>().hasChalkAt({0, 2.8f}));
    EXPECT_EQ(painting.pixel(270, 860), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(painting.pixel(270, 700), Pixel{});

    press("Chalk1");
    tap(atScreen(700, 1740));
    EXPECT_EQ(painting.pixel(346, 873), (Pixel{0xFF, 0x8A, 0x80, 255}));
    EXPECT_EQ(painting.pixel(354, 870), Pixel{});
    // The tap lands at pixel 350, 870 and the earlier stroke ended at 270. Pixel 310 lies halfway
    // between, and is blank because the two are not joined by a line.
    EXPECT_EQ(painting.pixel(310, 870), Pixel{});
}

TEST_F(Blackboard, TheSystemPointerHidesOnlyWhileAFingerIsOnTheSlate) {
    launch("BlackBoard");
    down(Spot("Slate"));
    frames(2);
    EXPECT_FALSE(input::feed::wantsCursor());
    move(atWorld(0, 0));
    frames(2);
    EXPECT_TRUE(input::feed::wantsCursor());
    move(Spot("Slate"));
    frames(2);
    EXPECT_FALSE(input::feed::wantsCursor());
    // The slate goes away with the finger still on it. No frame passes before the check, so the
    // pointer has to return with the deactivation itself and not at a later update.
    find<MouseDraw>().object().setActive(false);
    EXPECT_TRUE(input::feed::wantsCursor());
    up();
}

TEST_F(Blackboard, TheDusterStopsOnlyAtTheBoardsOwnControls) {
    launch("BlackBoard");
    press("DusterButton");
    Object& felt = *findObject("Felt");
    // Moves the finger, gives the felt two frames to catch up, and tells whether it came within 2
    // units of the spot.
    const auto followsTo = [&](const Spot& spot) {
        move(spot);
        frames(2);
        return distance(Spot(felt).point, spot.point) < 2;
    };
    down(atWorld(0, 0));
    EXPECT_TRUE(followsTo(atWorld(0.5f, 0)));
    EXPECT_TRUE(followsTo(atScreen(540, 85)));
    EXPECT_FALSE(followsTo(Spot("Clear")));
    up();
}

TEST_F(Blackboard, AStillFingerFallsSilent) {
    launch("BlackBoard");
    const AudioSource& sound = *find<DrawingManager>().chalkMusicObj;
    down(atWorld(0, 0));
    slide({atWorld(0, 0), atWorld(1.5f, 0)}, 0.3);
    EXPECT_TRUE(sound.isPlaying());
    // The finger is still down but has stopped moving, and a quarter of a second is enough for the
    // sound to end.
    wait(0.25);
    EXPECT_FALSE(sound.isPlaying());
}

TEST_F(Blackboard, ASketchIsExportedIntoItsOwnFolder) {
    const ScratchDirectory scratch;
    launch("BlackBoard");
    find<MouseDraw>().ExportSketch(scratch.path(), "cat");
    // The iterator stands on the first file found, and its constructor throws if the folder was
    // not created. The name carries two groups of six digits that change with each export, so it
    // is matched by a pattern.
    const std::filesystem::directory_iterator files(std::filesystem::path(scratch.path()) / "Pixel Drawings");
    EXPECT_THAT(files->path().filename().string(), testing::MatchesRegex("cat_[0-9]{6}_[0-9]{6}\\.png"));
}

} // namespace
} // namespace fb::blackboard
