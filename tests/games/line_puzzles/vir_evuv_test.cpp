/*
 * Traces figures in one stroke along splines and checks how wins, failures, hints, challenges and
 * popups change the game. Text is parsed into figures first; the rest runs in the Gameplay scene,
 * where LineTracer holds the edges in the order of the solution and VirevuvGameManager holds the
 * level and the failed attempts. A test starts with begin(), which stores the level before the
 * launch and can alter switches before a reload. Strokes are built from places on the edges, so
 * the helpers need a level that is loaded and standing still.
 */
#include "engine/assets/asset_error.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/ui.hpp"
#include "games/line_puzzles/vir_evuv/figure.hpp"
#include "games/line_puzzles/vir_evuv/game_manager.hpp"
#include "games/line_puzzles/vir_evuv/hint.hpp"
#include "games/line_puzzles/vir_evuv/housekeeping.hpp"
#include "games/line_puzzles/vir_evuv/line_tracer.hpp"
#include "games/line_puzzles/vir_evuv/popups.hpp"
#include "games/line_puzzles/vir_evuv/spline_utilities.hpp"
#include "games/line_puzzles/vir_evuv/ui_manager.hpp"
#include "harness/game_test.hpp"
#include "harness/taps.hpp"
#include "shell/shell.hpp"

namespace fb::vir_evuv {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(VirEvuvFigure, EdgesAreCutAtNodesButNotAtCrossings) {
    // Flag returns to the middle of its first line and cuts it in two, which gives 4 edges. The
    // five lines of Star cross each other yet stay whole. Bow writes three sides and doubles them.
    const std::pair<const char*, std::size_t> cases[] = {
        {"Star: 5@90 5@234 5@18 5@162 5@306 z", 5},
        {"Flag: 0,0 0,8 4,6 0,4", 4},
        {"Lens: 0,0 ^90 4,0 ^90 z", 3},
        {"Bow: | 0,0 5,3 5,-3 z", 6},
    };
    for (const auto& [text, edges] : cases) EXPECT_EQ(Figure::parse(text, "test").edges.size(), edges) << text;
}

TEST(VirEvuvFigure, WhatCannotBePlayedIsRefusedByName) {
    // One stroke can draw a figure with at most two nodes where an odd number of edges meet. Plus
    // has four such nodes, its tips, and is refused. The other texts break a rule of shape, size
    // or spelling, and the message has to say which.
    const std::pair<const char*, const char*> cases[] = {
        {"Plus: *4 0,0 0,4", "test: Plus: 4 nodes"},    {"Apart: | 1,0 4,0 4,4 z", "not connected"},
        {"Twice: 0,0 4,0 4,4 z; 0,0 4,0", "overlap"},   {"Swarm: *999 0,0 4,0 4,4 z", "not a number of copies"},
        {"Vast: 0,0 1e30,0 4,4 z", "too large"},        {"Coil: 0,0 ^360 4,0 4,4 z", "full circle"},
        {"Typo: 0,0 4,O 4,4 z", "'O' is not a number"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT([&] { Figure::parse(text, "test"); }, testing::ThrowsMessage<AssetError>(HasSubstr(reason)));
    }
}

TEST(VirEvuvCamera, FollowsTheShapeOfTheScreen) {
    // The narrower the screen, the larger the camera's size: a ratio of 0.5625 gives 9.66, 0.5
    // gives 10.8 and about 0.46 gives 11.2.
    EXPECT_EQ(CameraScreenResolution::sizeFor(9.f / 16), 9.66f);
    EXPECT_EQ(CameraScreenResolution::sizeFor(9.f / 19.5f), 11.2f);
    EXPECT_EQ(CameraScreenResolution::sizeFor(0.5f), 10.8f);
}

class VirEvuv : public GameTest {
protected:
    static constexpr int kite = 4;
    static constexpr int regularLevels = 100;
    static constexpr int allFigures = 110;

    // FTUE is set so that the tutorial stays away. Switches can be changed only after the launch,
    // so the scene is then loaded a second time to start with the new values.
    void begin(int level, const std::function<void(AppConstantValues&)>& configure = {}) {
        set("FTUE", 1);
        set("SavedLevelIndex", level);
        launch("Gameplay");
        if (configure) {
            configure(*AppConstants);
            scenes::reload();
            waitForLoad();
        }
        wait(0.5);
    }

    static int saved() { return settings::getInt("SavedLevelIndex"); }
    static const std::string& label() { return UiManager::instance->levelNumTextGameplay->text(); }
    static const std::string& shownLevel() { return VirevuvGameManager::Instance->currentLevelInstance->name(); }
    static bool isWon() { return LineTracer::Instance->isGameComplete; }
    static PathDrawer& edge(int index) { return *LineTracer::Instance->pathDrawers.at(index); }
    // The place along the edge runs from 0 at its start to 1 at its end.
    static Spot on(int index, double percent) { return atWorld(edge(index).spline->positionAt(percent)); }

    /// Leaves the finger down, a little way along an edge of the solution.
    void traceOnto(int last) {
        down(on(0, 0));
        // traceOnto(2) draws edges 0 and 1 to their ends and then goes a fifth of the way along
        // edge 2.
        for (int index = 0; index < last; ++index) slide({on(index, 1)}, 0.3);
        slide({on(last, 0.2)}, 0.1);
    }

    /// The numbers after the regular levels are the challenges.
    void show(int number) {
        if (number <= regularLevels) {
            *VirevuvGameManager::currentLevelIndex = 0;
            VirevuvGameManager::Instance->LoadLevel(number);
        } else {
            // Number 101 becomes challenge 1.
            VirevuvGameManager::Instance->LoadHardLevel(number - regularLevels);
        }
        frames(2);
    }

    static std::string figureName() { return *textOf(*findObject("FigureName")); }

    // Shows the popup by activating it directly, without the play that would lead to it, and waits
    // until it has opened.
    Object& openPopup(const char* name) {
        Object& popup = findObject("Hud")->child(name).setActive(true);
        wait(1);
        return popup;
    }

    // A tap presses and lifts at one spot, so the stroke ends with edges still undrawn and counts
    // as a wrong attempt.
    void failOnce() {
        tap(on(0, 0.3));
        wait(0.5);
    }
};

TEST_F(VirEvuv, EveryHintCanBeTracedEitherWayByAnUnsteadyFinger) {
    constexpr float widestDrift = 0.25f;
    begin(1);
    // A fixed seed repeats the same tremor on each run, so a failure can be reproduced.
    Random tremor(1);
    for (int number = 1; number <= allFigures; ++number) {
        for (const float way : {1.f, -1.f}) {
            show(number);
            const Spline& trail = find<HintController>().hintObject->object().require<Spline>();
            // Tracing backwards starts at the far end of the trail and walks towards 0.
            double percent = way > 0 ? 0 : 1;
            Vec2 drift{0};
            down(atWorld(trail.positionAt(percent)));
            // Walks the trail in steps of a quarter unit and stops early once the figure is won,
            // since further moves would say nothing about it.
            for (float left = trail.length(); left > 0 && !isWon(); left -= 0.25f) {
                percent = trail.travel(percent, 0.25f * way);
                drift += 0.15f * tremor.insideCircle();
                // The drift adds up from step to step and would wander off the line. A drift of
                // (0.3, 0) is cut back to (0.25, 0), keeping its direction.
                if (length(drift) > widestDrift) drift = widestDrift * normalize(drift);
                move(atWorld(Vec2(trail.positionAt(percent)) + drift));
            }
            up();
            EXPECT_TRUE(isWon()) << figureName() << " " << way;
        }
    }
}

TEST_F(VirEvuv, NoFigureWinsItselfAndEdgesLeaveANodeAtClearAngles) {
    constexpr float leastAngle = 20;
    constexpr float reach = 0.6f;
    begin(1);
    for (int number = 1; number <= allFigures; ++number) {
        show(number);
        wait(1);
        EXPECT_FALSE(isWon()) << figureName();
        // Collects the directions in which edges leave each node; the map is new for each figure
        // because the nodes are too.
        std::map<const SplineNode*, std::vector<float>> headings;
        // Compares the new direction with those already noted at the node. deltaAngle measures
        // across the full turn, so 350 and 10 degrees are 20 apart and still pass.
        const auto leave = [&](const SplineNode& node, Vec3 towards) {
            const float heading = angleOf(Vec2(towards - node.position()));
            for (const float other : headings[&node]) {
                EXPECT_GE(std::abs(deltaAngle(heading, other)), leastAngle) << figureName();
            }
            headings[&node].push_back(heading);
        };
        for (const Ref<PathDrawer>& path : LineTracer::Instance->pathDrawers) {
            const Spline& spline = *path->spline;
            leave(*path->startNode, spline.positionAt(spline.travel(0, reach)));
            // The end node is left by walking back from the end of the spline, so both ends are
            // measured outwards.
            leave(*path->endNode, spline.positionAt(spline.travel(1, -reach)));
        }
    }
}

TEST_F(VirEvuv, TheFirstRunTeachesAndAWinLeadsOnInPlace) {
    // Launches without begin(), because FTUE must still be unset for the tutorial to appear.
    launch("Gameplay");
    wait(0.5);
    EXPECT_TRUE(shows("TutorialPopUp"));
    ASSERT_EQ(play(), PlayResult::Won);
    wait(2.5);
    EXPECT_EQ(settings::getInt("FTUE"), 1);
    EXPECT_EQ(saved(), 2);
    EXPECT_EQ(label(), "LEVEL 2");
    EXPECT_EQ(record.sounds("vir_evuv/win"), 1);
    // The next level is built in the same scene, without a popup in between.
    EXPECT_FALSE(shows("WinPopUp"));
    EXPECT_TRUE(shows("Daily"));
    EXPECT_TRUE(shows("Retry"));
}

TEST_F(VirEvuv, AnInterstitialAdvancesExactlyOneLevel) {
    begin(2);
    // Lets enough time pass for an interstitial to be due after the win. The record is then
    // cleared so that only what follows is counted.
    wait(40);
    record.clear();
    ASSERT_EQ(play(), PlayResult::Won);
    wait(6);
    EXPECT_THAT(record.placements("interstitial"), testing::ElementsAre("VirEvuv"));
    // The win and the closing advertisement must not both move the level on.
    EXPECT_EQ(saved(), 3);
}

TEST_F(VirEvuv, AnEarlyLiftFailsButOneOnTheLastEdgeWins) {
    begin(1);
    // Edge 2 is still untouched, so the lift is a failure and wipes the finished edge 0 as well.
    // Once the stroke has reached the last edge, the same lift wins.
    traceOnto(1);
    up();
    wait(0.5);
    EXPECT_EQ(VirevuvGameManager::Instance->WrongAttemptCount, 1);
    EXPECT_EQ(edge(0).GetDrawnPercent(), 0);
    traceOnto(2);
    up();
    EXPECT_TRUE(isWon());
}

TEST_F(VirEvuv, ADeadEndFailsOnceAndAtOnce) {
    begin(kite);
    down(atWorld(0, 5));
    // The stroke ends where no undrawn edge leads on. The failure is counted while the finger is
    // still down, and the lift must not add a second one.
    slide({atWorld(3.2f, 2.2f), atWorld(-3.2f, 2.2f), atWorld(0.2f, 5.3f)}, 1);
    wait(0.5);
    EXPECT_EQ(VirevuvGameManager::Instance->WrongAttemptCount, 1);
    up();
    wait(0.5);
    EXPECT_EQ(VirevuvGameManager::Instance->WrongAttemptCount, 1);
}

TEST_F(VirEvuv, RetryAndSkipWaitForAWinToPlayOut) {
    begin(1);
    traceOnto(2);
    up();
    // Both taps fall while the win is playing out. A saved level of 2 and no rewarded
    // advertisement show that neither had an effect.
    tap("Retry");
    tap("Skip");
    wait(3);
    EXPECT_EQ(saved(), 2);
    EXPECT_EQ(record.ads("rewarded"), 0);
    EXPECT_FALSE(shows("WinPopUp"));
}

TEST_F(VirEvuv, ALiftThatAPanelSwallowedDoesNotWinTheNextTap) {
    begin(1);
    traceOnto(2);
    // With the flag raised, the tracer does not take notice of the lift, and the stroke is left on
    // the last edge. The next tap has to fail as a new stroke and not complete the old one.
    AppConstants->IsDialogueOpened = true;
    up();
    AppConstants->IsDialogueOpened = false;
    failOnce();
    EXPECT_FALSE(isWon());
}

TEST_F(VirEvuv, RewardsBringTheHintAndTheSkip) {
    begin(kite);
    press("Hint");
    waitFor("the hint", [&] { return find<HintController>().isHintShowing; });
    EXPECT_FALSE(UiManager::instance->hintBtn->interactable());
    // A failed attempt takes the hint away again.
    failOnce();
    EXPECT_FALSE(find<HintController>().isHintShowing);
    wait(5);
    press("Skip");
    waitFor("the skip", [] { return saved() == kite + 1; });
    // The placements also show the order: one advertisement for the hint, then one for the skip.
    EXPECT_THAT(record.placements("rewarded"), testing::ElementsAre("VirEvuv_HintBtn", "VirEvuv_SkipLevel"));
}

TEST_F(VirEvuv, ChallengesOpenDayByDayAndLeaveTheProgressAlone) {
    set("DailyChallengeStartDate", std::string("soon"));
    begin(kite);
    // The stored start date is not a date, and the game has to recover from it at this first
    // launch. A day later, Day 2 is open and Day 3 is still locked.
    skipDays(1);
    launch("Gameplay");
    press("Daily");
    wait(0.6);
    press("Day 3");
    EXPECT_THAT(record.toasts(), Contains("This challenge is locked. Come back tomorrow!"));
    press("Day 2");
    EXPECT_EQ(label(), "Day 2 Challenge");
    // Progress keys count from 0, so Day 2 is stored under 1.
    EXPECT_EQ(settings::getInt("DailyChallengeProgress_1"), 1);
    ASSERT_EQ(play(), PlayResult::Won);
    wait(4);
    EXPECT_EQ(label(), "LEVEL 4");

    press("Daily");
    wait(0.6);
    press("Day 1");
    press("Skip");
    // A won challenge returned to level 4 with nothing gained, but a skip from within a challenge
    // moves the regular level on to 5.
    waitFor("the skip", [] { return saved() == kite + 1; });
    EXPECT_EQ(label(), "LEVEL 5");
}

// The daily panel shrinks away as the day starts: a fumbled second tap on the day, while it goes, starts nothing.
TEST_F(VirEvuv, ADayTappedTwiceInQuickSuccessionStartsOnce) {
    // Without a gap it taps once and gives the measure for the double taps. The second number
    // counts events of every name, so a stray one shows up even when the starts agree.
    const auto startDayOne = [&](std::optional<int> gap) {
        begin(kite);
        press("Daily");
        // Keeps the place itself, because the day moves away from it as the panel shrinks.
        const Spot day(waitFor("Day 1"));
        wait(1);
        record.clear();
        if (gap) {
            fumble(*this, day, *gap);
        } else {
            tap(day);
        }
        wait(1.5);
        return std::pair(record.events("Start"), record.all("event").size());
    };
    const auto once = startDayOne(std::nullopt);
    // If nothing had started, the comparisons below would hold with 0 on both sides.
    ASSERT_GT(once.first, 0);
    EXPECT_EQ(label(), "Day 1 Challenge");
    for (const int gap : {0, 1, 6}) EXPECT_EQ(startDayOne(gap), once) << gap;
}

// Retry builds the level again in place: a quick second tap on it restarts nothing more.
TEST_F(VirEvuv, RetryTappedTwiceInQuickSuccessionRestartsOnce) {
    // Returns the restarts and the events of every name, so a repeated restart shows up in either
    // number.
    const auto retry = [&](std::optional<int> gap) {
        begin(kite);
        const Spot button(waitFor("Retry"));
        record.clear();
        if (gap) {
            fumble(*this, button, *gap);
        } else {
            tap(button);
        }
        wait(1.5);
        return std::pair(record.events("RetryLevel"), record.all("event").size());
    };
    const auto once = retry(std::nullopt);
    ASSERT_GT(once.first, 0);
    for (const int gap : {0, 1, 6, 15}) EXPECT_EQ(retry(gap), once) << gap;
}

// The new level is the player's to draw on as soon after Retry as on a level that a press loaded: a finger that lands
// there a moment later, not waiting for the screen as the harness's own fingers do, wins it.
TEST_F(VirEvuv, AStrokeBegunSoonAfterRetryPlays) {
    for (const double gap : {0.35, 0.5}) {
        begin(1);
        tap("Retry");
        wait(gap);
        // The same stroke as traceOnto(2), written out because down() would wait for the screen
        // and hide a level that is slow to accept touches.
        land(on(0, 0));
        for (const int index : {0, 1}) slide({on(index, 1)}, 0.3);
        slide({on(2, 0.2)}, 0.1);
        up();
        EXPECT_TRUE(isWon()) << gap;
    }
}

TEST_F(VirEvuv, AShortOrderFallsBackAndPastTheEndARetryKeepsTheFigure) {
    // The order has a single entry: level 1 shows figure 7, and level 2, which has none, falls
    // back to its own number.
    remote("LevelsOrder", R"("{\"Level\":[7]}")");
    begin(1);
    EXPECT_EQ(shownLevel(), "Level 7");
    begin(2);
    EXPECT_EQ(shownLevel(), "Level 2");
    begin(250);
    // Level 250 lies beyond the regular figures. Whichever one stands in for it must survive the
    // retry, and the label keeps the true number.
    const std::string drawn = shownLevel();
    press("Retry");
    EXPECT_EQ(shownLevel(), drawn);
    EXPECT_EQ(label(), "LEVEL 250");
}

TEST_F(VirEvuv, ABossFromThePackStaysHiddenDuringItsIntro) {
    begin(10, [](auto& switches) {
        switches.ShowEasyLevels = false;
        switches.EnableHardLevelProgressionBar = true;
        switches.EnablePunchWords = true;
    });
    EXPECT_TRUE(shows("BossIcon"));
    // The level exists during the intro but is not active, so it can be neither seen nor traced.
    EXPECT_FALSE(VirevuvGameManager::Instance->currentLevelInstance->isActive());
    wait(2);
    ASSERT_EQ(play(), PlayResult::Won);
    EXPECT_TRUE(shows("Wow!"));
    EXPECT_FALSE(shows("WinPopUp"));
    waitFor("the boss bar", [&] { return shows("ProgressionBar"); });
}

TEST_F(VirEvuv, TheAnimatedSkipDrawsTheFigureAndMovesOn) {
    begin(1, [](auto& switches) { switches.ShowAnimationAfterSkip = true; });
    press("Skip");
    // The skip completes the figure through its animation, so the level first counts as won and
    // then moves on.
    waitFor("the drawing", isWon);
    waitFor("the next level", [] { return saved() == 2; });
}

TEST_F(VirEvuv, LivesRunOutAndLateButtonsComeIn) {
    begin(20, [](auto& switches) { switches.EnableLifeSystem = switches.EnableHintAndSkipAppearance = true; });
    for (int attempt = 1; attempt <= 6; ++attempt) {
        failOnce();
        EXPECT_EQ(shows("Hint"), attempt >= 3);
        EXPECT_EQ(shows("Skip"), attempt >= 4);
        // Five lives go down by one with each failure, and the sixth failure leaves them at 0. On
        // the way Hint appears from the third failure and Skip from the fourth.
        EXPECT_EQ(settings::getInt("NumOfLives"), std::max(5 - attempt, 0));
    }
}

TEST_F(VirEvuv, TheTimerEndsTheDrawingAndTheMapReplaysFinishedLevels) {
    begin(12, [](auto& switches) { switches.EnableTimerForHardLevels = switches.ShowLevelMap = true; });
    // Outlasts the level's timer, after which tracing is switched off.
    wait(14);
    EXPECT_TRUE(shows("00:00"));
    EXPECT_FALSE(AppConstants->canTrace);
    press("Map");
    wait(0.6);
    // Level 13 follows the saved level 12 and is locked, so the tap brings a message and no level.
    tap(findObject("LevelMap")->find("Level 13"));
    const auto toasts = record.all("toast");
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back()["text"], "Complete the previous level to unlock this one.");
    EXPECT_EQ(toasts.back()["length"], "long");
    press("Level 3");
    EXPECT_EQ(shownLevel(), "Level 3");
    // Replaying a finished level does not pull the saved progress back.
    EXPECT_EQ(saved(), 12);
}

TEST_F(VirEvuv, MusicPlaysOnlyWhileItIsOn) {
    for (const bool off : {false, true}) {
        // The switch works the other way round from its name: true silences the music.
        begin(1, [off](auto& switches) { switches.isMusic = off; });
        wait(2);
        EXPECT_EQ(SoundManager::Instance->BgAudioSourceVirEvuv->isPlaying(), !off);
    }
}

TEST_F(VirEvuv, AHintRewardPassesOverALevelThatHasGone) {
    begin(kite);
    // The level has to change while the advertisement is still showing, so the harness must leave
    // it alone.
    ridesOutAds = false;
    VirevuvGameManager::Instance->ShowHint();
    VirevuvGameManager::Instance->LoadLevel(1);
    // The disabled hint button is the sign that the reward has arrived. Its hint belonged to the
    // kite and must not appear on level 1.
    waitFor("the reward", [] { return !UiManager::instance->hintBtn->interactable(); }, 40);
    EXPECT_FALSE(find<HintController>().isHintShowing);
}

TEST_F(VirEvuv, PopupsBlockTheBoardAndDoWhatTheyOffer) {
    begin(1);
    openPopup("CantDrawPopUp");
    // The popup covers the board; had the tap reached it, it would count as a wrong attempt.
    tap(on(1, 0.9));
    press("Okay");
    wait(1);
    EXPECT_EQ(VirevuvGameManager::Instance->WrongAttemptCount, 0);

    openPopup("HintPopUp");
    press("GetHint");
    wait(1);
    EXPECT_TRUE(find<HintController>().isHintShowing);
    EXPECT_EQ(record.ads("rewarded"), 0);

    const auto& rating = openPopup("RatePopUp").require<RatePopUp>();
    press("Star 3");
    wait(1);
    EXPECT_EQ(settings::getInt("IsRated"), 1);
    // Stars are indexed from 0, so Star 3 lights up to index 2 and leaves index 3 transparent.
    EXPECT_GT(rating.rateBtns[2]->color().a, 0.5f);
    EXPECT_EQ(rating.rateBtns[3]->color().a, 0);

    set("NumOfLives", 0);
    openPopup("OutOfLivesPanel");
    press("Refill");
    wait(1);
    EXPECT_EQ(settings::getInt("NumOfLives"), 5);
    // A flag left raised by one of the four popups would go on blocking the board.
    EXPECT_FALSE(AppConstants->IsDialogueOpened);
}

TEST_F(VirEvuv, TheFirstAdCountdownRunsOnceAndATestGroupIsKept) {
    remote("FirstAdLaunch", R"("2")");
    begin(1);
    NewABTestScript::instance->FirstAdLaunchTimerTest();
    EXPECT_EQ(settings::getInt("TimerAdValuesTest"), 2);
    set("TimerAdValuesTest", 3);
    // The remote value is still 2, but a group already stored wins over it.
    NewABTestScript::instance->FirstAdLaunchTimerTest();
    EXPECT_EQ(settings::getInt("TimerAdValuesTest"), 3);

    wait(25);
    // A second start must not begin the countdown anew. It is not over after 25, so if it had
    // restarted here, the 7 that follow would be too short.
    FirstAdLaunchTimer::instance->StartTimer();
    EXPECT_FALSE(FirstAdLaunchTimer::instance->IsFirstAdLaunchReady());
    wait(7);
    EXPECT_TRUE(FirstAdLaunchTimer::instance->IsFirstAdLaunchReady());
}

TEST_F(VirEvuv, TheMusicToggleFadesOutAndBackIn) {
    begin(1);
    wait(2);
    const AudioSource& music = *SoundManager::Instance->BgAudioSourceVirEvuv;
    for (const bool on : {false, true}) {
        Delegates->OnMusicAudioToggle(on);
        // Covers the whole fade, so the volume has settled at 0 or at 0.5.
        wait(1.2);
        EXPECT_EQ(music.isPlaying(), on);
        EXPECT_EQ(music.volume(), on ? 0.5f : 0);
    }
}

TEST_F(VirEvuv, ARouteSwitchTakesEveryBranchSoonerOrLater) {
    begin(1);
    Object& yard = VirevuvGameManager::Instance->object().addChild("Yard");
    Spline& approach = addSpline(yard.addChild("Approach"), {.points = {{-2, 0}, {0, 0}, {2, 0}}});
    Spline& branch = addSpline(yard.addChild("Branch"), {.points = {{0, 0}, {0, 2}}});
    auto& junction = yard.addChild("Junction").add<SplineNode>();
    // The number is the index of a point: the middle point of the approach and the first of the
    // branch both lie at (0, 0).
    junction.connect(approach, 1);
    junction.connect(branch, 0);
    std::set<const Spline*> taken;
    for (int trip = 0; trip < 12; ++trip) {
        auto& follower = yard.addChild("Train").add<SplineFollower>(approach);
        follower.speed = 3;
        follower.following = true;
        follower.object().add<RouteSwitch>();
        // At speed 3 the follower passes the junction, 2 units from its start, and does not reach
        // the approach's end at 4.
        wait(1);
        // The spline it rides on now tells which way the switch sent it. One trip shows one way,
        // hence the repeated trips.
        taken.insert(follower.spline.get());
    }
    EXPECT_THAT(taken, testing::UnorderedElementsAre(&approach, &branch));
}

} // namespace
} // namespace fb::vir_evuv
