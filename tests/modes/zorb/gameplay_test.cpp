/*
 * Plays Zorb through its test fixture, from the parsing of a stroke's path to whole levels with
 * their shop, settings and replay. A test opens a position with `begin`, draws with `drag` or with
 * `down`, `slide` and `up`, and then reads the outcome from the level, the stored settings and the
 * recorded events. Positions count places in the order of play from 0, while `currentLevel` is the
 * number of the level found there. Events pile up in `record` until it is cleared, so counts after
 * several strokes are totals. Waits between steps belong to the tests, since the game ignores the
 * pen at certain moments.
 */
#include "engine/assets/asset_error.hpp"
#include "modes/zorb/levels/level.hpp"
#include "modes/zorb/levels/level_template.hpp"
#include "modes/zorb/shell/persistent_state.hpp"
#include "modes/zorb/shell/sounds_manager.hpp"
#include "zorb_test.hpp"

namespace fb::zorb {
namespace {

using Zorb = ZorbTest;
using settings::getInt;
using testing::FloatNear;
using testing::Optional;
using testing::ResultOf;

// Can be made before there is a scene, because `atScreen` keeps the pixels it is given and looks
// nothing up.
const Spot farOutside = atScreen(300, 1500);

TEST(ZorbPath, ReadsCurvesAndRejectsWhatIsMalformed) {
    // One L takes several points in a row, and Z adds the first point again at the end.
    EXPECT_EQ(parsePath("M0 0 L10 0 10 10Z"), (Path{{0, 0}, {10, 0}, {10, 10}, {0, 0}}));
    // Radius 10 gives a length of 20 pi; the tolerance leaves room for a curve made of short
    // straight pieces.
    EXPECT_THAT(parsePath("O50 50 10 10"), Optional(ResultOf(lengthOf, FloatNear(20 * pi, 0.1f))));
    // The bounds are those of the curve, not of its control point: halfway along, y is half of
    // -20, which is -10.
    EXPECT_THAT(parsePath("M0 0 Q10 -20 20 0"), Optional(ResultOf(boundsOf, Rect{{0, -10}, {20, 0}})));
    // Spaced by length, not by the points given: 8 units in 3 points makes steps of 4, and the
    // corner at 1 is dropped.
    EXPECT_EQ(spread({{0, 0}, {1, 0}, {8, 0}}, 3), (Path{{0, 0}, {4, 0}, {8, 0}}));
    // In turn: nothing at all, a start without a line, a line without a start, half a point, an
    // unknown letter, something after the closing Z, and a second start.
    for (const char* text : {"", "M1 1", "L1 1 2 2", "M0 0 L5", "M0 0 X1 1", "M0 0 L1 1Z 4", "M0 0 L1 1 M2 2"}) {
        EXPECT_FALSE(parsePath(text)) << text;
    }
}

TEST_F(Zorb, AWinIsSavedAtOnceAndNextLoadsTheFollowingLevel) {
    begin(0);
    EXPECT_TRUE(level().level_tutorial->object().isActive());
    EXPECT_FALSE(shows("Hint"));
    win();
    EXPECT_EQ(getInt(keys::top), 1);
    EXPECT_EQ(getInt(keys::position), 1);
    EXPECT_EQ(reported("Complete"), 1);
    EXPECT_EQ(reported("Fail_Count"), 0);
    goOn("Next");
    // The order of play is not the numbering: position 1, which the player sees as level 2, holds
    // level 71.
    EXPECT_EQ(ZorbGameManager->currentLevel, 71);
    EXPECT_TRUE(shows("Level 2"));
}

TEST_F(Zorb, NoLevelIsWonByWaitingOrByTaps) {
    begin(0);
    for (int position = 0; position < 74; ++position) {
        settings::setInt(keys::position, position);
        scenes::reload();
        // Long enough for an introduction that holds the pen back, like the one at position 10, to
        // be over; otherwise the taps might prove nothing.
        wait(1.5);
        const std::vector<Spot> spots = solution();
        // Also tries a place between two points of the answer, which need not lie on the stroke
        // itself.
        const Vec2 between = (spots[0].point + spots[6].point) / 2.f;
        for (const Spot& spot : {spots[0], spots[6], spots[12], Spot(between)}) {
            down(spot);
            wait(0.05);
            up();
            wait(0.05);
        }
        // Checked after all four taps, so that checkpoints adding up from one tap to the next
        // would show as well.
        EXPECT_FALSE(level().isLevelDone) << level().level_name;
    }
}

// Redraws the answer of each level too large, off its place and shaking, to show how much error
// the checkpoints forgive. With the numbers below, a point 2 units right of the middle goes to
// 2.3, then 0.2 further right and 0.2 down, and the tremor is added to that.
TEST_F(Zorb, EveryLevelIsWonByAnUnsteadyHand) {
    constexpr float oversize = 1.15f;
    constexpr float tremor = 0.25f;
    const Vec2 slip{0.2f, -0.2f};
    begin(0);
    for (int position = 0; position < 74; ++position) {
        settings::setInt(keys::position, position);
        scenes::reload();
        wait(1.5);
        Path piece;
        // The checkpoints, taken in their order, serve as the path of the missing piece.
        for (const Ref<Object>& checkpoint : level().hintColliders) piece.emplace_back(checkpoint->position());
        const Rect bounds = boundsOf(piece);
        const Vec2 middle = (bounds.min + bounds.max) / 2.f;
        std::vector<Spot> stroke;
        for (const Vec2& point : spread(piece, 30)) {
            // `stroke.size()` is the index of the point being made, so the angles run 0, 70, 140
            // and on, and neighbours are pushed in different directions.
            const Vec2 shake = direction(70.f * static_cast<float>(stroke.size())) * tremor;
            stroke.push_back(atWorld(middle + (point - middle) * oversize + slip + shake));
        }
        // Every second level is drawn from its far end, since a stroke may run either way.
        if (position % 2 == 1) std::ranges::reverse(stroke);
        drag(stroke, 0.8);
        EXPECT_TRUE(level().isLevelDone) << level().level_name;
    }
}

// Paths are in the units of the level files. At position 16 the curve wins, its middle at y = 64/4
// + 10/2 + 64/4 = 37, while a flat line at 70 does not. At position 11 the same bulge wins on the
// right and fails on the left.
TEST_F(Zorb, APieceMayBeDrawnInAnotherShapeButNotInAnotherPlace) {
    const struct {
        int position;
        const char* path;
        bool wins;
    } cases[] = {{11, "M76 42 C110 30 110 85 76 78", true},
                 {15, "M36 80 C25 20 95 20 85 82", true},
                 {16, "M8 64 Q50 10 92 64", true},
                 {29, "M18 38 C18 -8 82 -8 82 38", true},
                 {53, "M50 63 L50 92", true},
                 {53, "M42 63 L35 84 Q50 92 66 84 L60 63", true},
                 {69, "M34 44 L34 14 46 14 46 44", true},
                 {69, "M30 44 L21 30 21 10 52 10 52 30 44 44", true},
                 {11, "M22 42 C-10 30 -10 85 22 78", false},
                 {16, "M8 70 L92 70", false}};
    for (const auto& [position, path, wins] : cases) {
        begin(position);
        const std::optional<Path> drawn = parsePath(path);
        // `FAIL` returns from the test, so `drawn` is never read when it is empty.
        if (!drawn) FAIL() << "Unreadable path " << path;
        std::vector<Spot> stroke;
        stroke.reserve(drawn->size());
        // From the units of the path to pixels of the stage, and from those to the world, where
        // `atWorld` expects its point.
        for (const Vec2& point : *drawn) stroke.push_back(atWorld(onStage(point) * Canvas::worldUnitsPerPixel));
        drag(stroke, 0.8);
        EXPECT_EQ(level().isLevelDone, wins) << level().level_name << ": " << path;
    }
}

TEST_F(Zorb, AStrokeThatIsShortOrLeavesTheAreaFails) {
    begin(0);
    std::vector<Spot> stroke = solution();
    drag({stroke.begin(), stroke.begin() + 5});
    EXPECT_EQ(reported("Fail_Count"), 1);
    // Without a pause the next press would come too soon after the release and be ignored.
    wait(0.1);

    // The list holds a copy of `stroke.back()`, so the insertion may move the vector's storage
    // without harm.
    stroke.insert(stroke.end(), {farOutside, stroke.back(), farOutside});
    drag(stroke, 1.5);
    EXPECT_FALSE(level().isLevelDone);
    // The second stroke goes out, comes back and goes out again, which adds two to the one failure
    // before it, yet it is a single try: hence 3 here and 2 below.
    EXPECT_EQ(reported("Fail_Count"), 3);
    EXPECT_EQ(LineController::instance->levelTriesCount, 2);
}

TEST_F(Zorb, AStrokeThatBeginsOffTheAreaIsThrownAwayWhereverThePenRested) {
    begin(2);
    std::vector<Spot> fromOutside = solution();
    fromOutside.insert(fromOutside.begin(), farOutside);
    drag(fromOutside, 1);
    EXPECT_FALSE(level().isLevelDone);
    EXPECT_EQ(reported("Fail_Count"), 1);
    wait(0.1);

    // Leaves the pen resting outside, so that the stroke from outside is tried again from another
    // resting place than the first time.
    drag({solution().front(), farOutside});
    wait(0.1);
    drag(fromOutside, 1);
    EXPECT_FALSE(level().isLevelDone);
    EXPECT_EQ(reported("Fail_Count"), 3);
    wait(0.1);
    // A proper stroke still wins, so the three failures have left nothing behind that blocks the
    // level.
    win();
}

// A press in the moment after a release is ignored, but its release is judged all the same.
TEST_F(Zorb, ATapRightAfterAThrownAwayStrokeCannotWinWithTheCheckpointsThatStrokeTook) {
    // The stroke passes the whole answer before it leaves the area. If its checkpoints were kept,
    // the release of the tap would find them all taken and win.
    begin(2);
    std::vector<Spot> throughAndOut = solution();
    throughAndOut.push_back(farOutside);
    drag(throughAndOut, 1);
    // There is deliberately no wait before this press; the second failure counted below comes from
    // its release.
    down(solution().front());
    wait(0.1);
    up();
    frames(2);
    EXPECT_FALSE(level().isLevelDone);
    EXPECT_EQ(reported("Fail_Count"), 2);
}

TEST_F(Zorb, ACancelledStrokeThatLeftTheAreaDoesNotSpoilTheNext) {
    begin(0);
    down(solution().front());
    slide({solution().front(), farOutside}, 0.3);
    // A second finger interrupts the stroke while the first is still down, and slides off the Shop
    // button before it lifts.
    down("Shop", 1);
    move(farOutside, 1);
    up();
    up(1);
    wait(0.2);
    // Makes sure that the cancelled stroke did leave its mark; without it the win below would
    // prove nothing.
    ASSERT_TRUE(LineController::instance->isLineOutOfBoundry);
    win();
}

// The back key's panel stops time over the picture; what is drawn meanwhile must neither win nor count as a try.
TEST_F(Zorb, NothingDrawnWhileTheBackKeysPanelIsOpenIsJudged) {
    begin(0);
    std::vector<Spot> answer = solution();
    std::ranges::reverse(answer);
    back();
    drag(answer, 0.5);
    drag({answer.front(), farOutside}, 0.3);
    // The tap that closes the panel is not a stroke either.
    press("ExitNo");
    wait(0.2);
    EXPECT_FALSE(level().isLevelDone);
    EXPECT_EQ(reported("Fail_Count"), 0);
    EXPECT_EQ(getInt(keys::top), 0);

    // Now the panel opens in the middle of a stroke: nine points are drawn before it and the rest,
    // with the release, under it.
    down(answer.front());
    slide({answer.begin(), answer.begin() + 9}, 0.3);
    back();
    slide({answer.begin() + 9, answer.end()}, 0.2);
    up();
    frames(2);
    EXPECT_FALSE(LineController::instance->is_mouse_down);
    press("ExitNo");
    wait(0.2);
    EXPECT_FALSE(level().isLevelDone);
    EXPECT_EQ(reported("Fail_Count"), 0);
    // The same stroke wins once the panel has gone, so it was the panel that kept it from counting
    // before.
    drag(answer, 0.5);
    EXPECT_TRUE(level().isLevelDone);
}

TEST_F(Zorb, AReplayUndoesTheSaveAndSendsNoEvents) {
    begin(4);
    const std::string name = level().level_name;
    win();
    goOn("Replay");
    EXPECT_EQ(level().level_name, name);
    // The win had raised this to 5, and Replay takes it back to 4.
    EXPECT_EQ(getInt(keys::top), 4);
    EXPECT_EQ(reported("Replay_Btn_Clicked"), 1);
    // From here on the record holds the replay alone, without the first win's `Complete`.
    record.clear();
    win();
    EXPECT_EQ(getInt(keys::top), 5);
    EXPECT_EQ(reported("Complete"), 0);
}

TEST_F(Zorb, AfterTheLastLevelARandomOneIsPlayedAndCanBeReplayed) {
    begin(73);
    EXPECT_EQ(level().level_name, "Crown");
    win();
    EXPECT_EQ(getInt(keys::allPlayed), 1);
    goOn("Next");
    // The level is drawn at random, so its name has to be remembered to tell that Replay brings
    // back the same one.
    const std::string name = level().level_name;
    wait(1);
    win();
    goOn("Replay");
    EXPECT_EQ(level().level_name, name);
}

TEST_F(Zorb, ABuiltInLevelStandsInForAMissingPack) {
    service("packs", "fail");
    begin(73);
    EXPECT_NE(level().level_name, "Crown");
    // The number stays that of the level asked for, although another level's content is shown.
    EXPECT_EQ(ZorbGameManager->currentLevel, 73);
}

TEST_F(Zorb, ARemoteOrderIsPlayedAsFarAsItHoldsLevels) {
    const struct {
        const char* order;
        int position;
        int level;
    } cases[] = {{R"("B,7,,2")", 2, 2}, {R"("B,7,,x")", 1, 7}, {R"("B,7")", 500, 7}, {R"("B")", 1, 71}};
    for (const auto& [order, position, expected] : cases) {
        remote("levels_sequence_order_V022", order);
        begin(position);
        EXPECT_EQ(ZorbGameManager->currentLevel, expected) << order;
    }
}

TEST_F(Zorb, TheClassicSceneReachesItsNextButtonInTheBadgeVariant) {
    set(keys::variant, 1);
    // With no scene named, `begin` opens the classic one, whatever variant is stored.
    begin(0);
    EXPECT_EQ(play(), PlayResult::Won);
    EXPECT_GT(reported("0_NewGameplay"), 0);
}

TEST_F(Zorb, TheIntroductionHoldsThePenBack) {
    begin(10);
    // Checked before any wait, while the introduction is still running.
    EXPECT_FALSE(LineController::instance->isLive());
    wait(1);
    win();
    EXPECT_EQ(reported("Fail_Count"), 0);
}

TEST_F(Zorb, AnActThatLacksWhatItMovesIsAnErrorThatNamesTheFile) {
    struct Case {
        const char* file;
        std::string text;
        const char* lacking;
    };
    // Level 13 without the face that its act moves, and level 16 without the hiss that its act silences.
    const Case cases[] = {
        {"zorb/levels/13.json", R"({"name": "Lemonade", "caption": "So thirsty!", "setting": "beach",
            "stroke": "M50 22 L50 9 64 9", "dots": 3, "sound": "sip", "act": "introduction",
            "things": [{"picture": "cup-with-straw", "gap": "M40 0 L70 0 70 22 40 22Z", "held": true}]})",
         "Drinker"},
        {"zorb/levels/16.json", R"({"name": "Television", "caption": "No signal", "setting": "room",
            "stroke": "M15 7 L43 19 57 7", "sound": "static", "act": "television", "ambiencd": "hiss",
            "things": [{"picture": "television", "gap": "M20 0 L70 0 70 19 20 19Z", "held": true}]})",
         "ambience"},
    };
    begin(0);
    for (const Case& level : cases) {
        Object& root = scenes::root().addChild("Broken");
        // The error must name both the file and what is missing, so that whoever edits the level
        // can find the place.
        EXPECT_THAT([&] { buildLevel(root, Level::read(Data::parse(level.text, level.file)), level.file); },
                    testing::ThrowsMessage<AssetError>(
                        testing::AllOf(testing::HasSubstr(level.file), testing::HasSubstr(level.lacking))));
    }
}

TEST_F(Zorb, AThingFarOffTheStageIsCutOutWithoutFault) {
    // The yarn of the level that the fuzzer found lies 8.9e27 steps to the left: its gap's outline then crosses the
    // picture's rows at infinity or nowhere, which the sanitizers reported as a number that no int can hold.
    constexpr auto file = "zorb/levels/27.json";
    const std::string text = R"({"name": "Cat", "caption": "Something should be wagging", "setting": "room",
        "stroke": "M85 44 C98 28 88 8 67 97", "dots": 4, "sound": "meow", "joy": "hop",
        "things": [{"picture": "shadow", "at": [50, 93], "size": 96},
                   {"picture": "yarn", "at": [-8888888888888888888888888884, 88], "size": 22,
                    "gap": "M60 0 L100 0 100 46 87.5 46 84 78 78 33 60 25Z", "held": true}]})";
    begin(0);
    Object& root = scenes::root().addChild("FarOff");
    // A value out of an int's range need not throw, so this test says most in a build with the
    // sanitizers.
    EXPECT_NO_THROW(buildLevel(root, Level::read(Data::parse(text, file)), file));
}

TEST_F(Zorb, TheHookCatchesItsFish) {
    begin(19);
    win();
    wait(1.5);
    EXPECT_TRUE(findObject("fish")->isWithin(*findObject("Hook")));
}

TEST_F(Zorb, TheRocketGoesOnByItself) {
    begin(71);
    // Nothing presses Next here: the level loads its successor itself and reports the button's
    // event all the same.
    win();
    waitForLoad();
    EXPECT_EQ(reported("Next_Btn_Clicked"), 1);
}

TEST_F(Zorb, HintsAndPacksAreGrantedForAnAdvertisement) {
    begin(2);
    wait(3);
    press("Hint");
    waitFor("the hint", [] { return level().hint_img->isActive(); }, 40);
    // The placement counts levels as the player does, so position 2 is level 3.
    EXPECT_THAT(record.placements("rewarded"), testing::ElementsAre("Hint_For_Level_3"));

    press("Shop");
    wait(5);
    press("Get_Hints_Pack");
    waitFor("the pack", [] { return getInt(keys::hints) == 3; }, 40);
    wait(0.3);
    EXPECT_TRUE(notes("+3 hints! More next level"));
    EXPECT_FALSE(notes("Thanks! Cheer again next level"));
    wait(5);
    tap("Get_Hints_Pack");
    wait(1);
    // One for the hint and one for the pack; the second tap on the pack, in the same level, shows
    // no further advertisement.
    EXPECT_EQ(record.ads("rewarded"), 2);
    press("ShopBack");
    wait(0.2);
    win();
}

TEST_F(Zorb, TheSettingsHoldUntilTheNextLoad) {
    begin(0);
    press("Settings");
    wait(0.5);
    for (const char* toggle : {"VibrationOn", "SoundOn", "MusicOn"}) press(toggle);
    wait(0.6);
    EXPECT_EQ(ZorbSoundsManager::instance->BG_Sound->volume(), 0);
    // Drops whatever the toggles themselves set off, so that what follows belongs to the win.
    record.clear();
    win();
    wait(1.5);
    EXPECT_EQ(record.vibrations(), 0);
    EXPECT_THAT(record.all("sound"), testing::IsEmpty());
    goOn("Next");
    EXPECT_TRUE(isOn(keys::music) && isOn(keys::sound) && isOn(keys::vibration));
}

TEST_F(Zorb, TheSelectionOffersTheOtherGameFirst) {
    set(keys::variant, 1);
    launch(selectionScene);
    goOn("ZORB");
    EXPECT_EQ(scenes::activeName(), badgeScene);
    goOn("ModeHome");
    // Once Zorb has been played, the other game stands first among its siblings.
    EXPECT_EQ(find<ZORB_SelectionScene>().stickman_game->siblingIndex(), 0);
}

} // namespace
} // namespace fb::zorb
