#include "engine/assets/asset_error.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/ui.hpp"
#include "games/line_puzzles/vir_evuv/figure.hpp"
#include "games/line_puzzles/vir_evuv/game_manager.hpp"
#include "games/line_puzzles/vir_evuv/hint.hpp"
#include "games/line_puzzles/vir_evuv/housekeeping.hpp"
#include "games/line_puzzles/vir_evuv/line_tracer.hpp"
#include "games/line_puzzles/vir_evuv/ui_manager.hpp"
#include "harness/game_test.hpp"
#include "shell/shell.hpp"

namespace fb::vir_evuv {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(VirEvuvFigure, EdgesAreCutAtNodesButNotAtCrossings) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"Star: 5@90 5@234 5@18 5@162 5@306 z", 5},
        {"Flag: 0,0 0,8 4,6 0,4", 4},
        {"Lens: 0,0 ^90 4,0 ^90 z", 3},
        {"Bow: | 0,0 5,3 5,-3 z", 6},
    };
    for (const auto& [text, edges] : cases) EXPECT_EQ(Figure::parse(text, "test").edges.size(), edges) << text;
}

TEST(VirEvuvFigure, WhatCannotBePlayedIsRefusedByName) {
    const std::pair<const char*, const char*> cases[] = {
        {"Plus: *4 0,0 0,4", "test: Plus: 4 nodes"},
        {"Apart: | 1,0 4,0 4,4 z", "not connected"},
        {"Twice: 0,0 4,0 4,4 z; 0,0 4,0", "overlap"},
        {"Typo: 0,0 4,O 4,4 z", "'O' is not a number"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT([&] { Figure::parse(text, "test"); }, testing::ThrowsMessage<AssetError>(HasSubstr(reason)));
    }
}

TEST(VirEvuvCamera, FollowsTheShapeOfTheScreen) {
    EXPECT_EQ(CameraScreenResolution::sizeFor(9.f / 16), 9.66f);
    EXPECT_EQ(CameraScreenResolution::sizeFor(9.f / 19.5f), 11.2f);
    EXPECT_EQ(CameraScreenResolution::sizeFor(0.5f), 10.8f);
}

class VirEvuv : public GameTest {
protected:
    static constexpr int kite = 4;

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
    static Spot on(int index, double percent) { return atWorld(edge(index).spline->positionAt(percent)); }

    /// Leaves the finger down, a little way along an edge of the solution.
    void traceOnto(int last) {
        down(on(0, 0));
        for (int index = 0; index < last; ++index) slide({on(index, 1)}, 0.3);
        slide({on(last, 0.2)}, 0.1);
    }

    void failOnce() {
        tap(on(0, 0.3));
        wait(0.5);
    }
};

TEST_F(VirEvuv, EveryHintCanBeTracedEitherWayByAnUnsteadyFinger) {
    begin(1);
    Random tremor(1);
    for (int number = 1; number <= 110; ++number) {
        for (const float way : {1.f, -1.f}) {
            if (number <= 100) {
                *VirevuvGameManager::currentLevelIndex = 0;
                VirevuvGameManager::Instance->LoadLevel(number);
            } else {
                VirevuvGameManager::Instance->LoadHardLevel(number - 100);
            }
            frames(2);
            const Spline& trail = find<HintController>().hintObject->object().require<Spline>();
            double percent = way > 0 ? 0 : 1;
            down(atWorld(trail.positionAt(percent)));
            for (float left = trail.length(); left > 0 && !isWon(); left -= 0.25f) {
                percent = trail.travel(percent, 0.25f * way);
                move(atWorld(Vec2(trail.positionAt(percent)) + 0.12f * tremor.insideCircle()));
            }
            up();
            EXPECT_TRUE(isWon()) << *textOf(*findObject("FigureName")) << " " << way;
        }
    }
}

TEST_F(VirEvuv, TheFirstRunTeachesAndAWinLeadsOnInPlace) {
    launch("Gameplay");
    wait(0.5);
    EXPECT_TRUE(shows("TutorialPopUp"));
    ASSERT_EQ(play(), PlayResult::Won);
    wait(2.5);
    EXPECT_EQ(settings::getInt("FTUE"), 1);
    EXPECT_EQ(saved(), 2);
    EXPECT_EQ(label(), "LEVEL 2");
    EXPECT_EQ(record.sounds("vir_evuv/win"), 1);
    EXPECT_FALSE(shows("WinPopUp"));
    EXPECT_TRUE(shows("Daily"));
    EXPECT_TRUE(shows("Retry"));
}

TEST_F(VirEvuv, AnInterstitialAdvancesExactlyOneLevel) {
    begin(2);
    wait(40);
    record.clear();
    ASSERT_EQ(play(), PlayResult::Won);
    wait(6);
    EXPECT_THAT(record.placements("interstitial"), testing::ElementsAre("VirEvuv"));
    EXPECT_EQ(saved(), 3);
}

TEST_F(VirEvuv, AnEarlyLiftFailsButOneOnTheLastEdgeWins) {
    begin(1);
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
    failOnce();
    EXPECT_FALSE(find<HintController>().isHintShowing);
    wait(5);
    press("Skip");
    waitFor("the skip", [] { return saved() == kite + 1; });
    EXPECT_THAT(record.placements("rewarded"), testing::ElementsAre("VirEvuv_HintBtn", "VirEvuv_SkipLevel"));
}

TEST_F(VirEvuv, ChallengesOpenDayByDayAndLeaveTheProgressAlone) {
    set("DailyChallengeStartDate", std::string("soon"));
    begin(kite);
    skipDays(1);
    launch("Gameplay");
    press("Daily");
    wait(0.6);
    press("Day 3");
    EXPECT_THAT(record.toasts(), Contains("This challenge is locked. Come back tomorrow!"));
    press("Day 2");
    EXPECT_EQ(label(), "Day 2 Challenge");
    EXPECT_EQ(settings::getInt("DailyChallengeProgress_1"), 1);
    ASSERT_EQ(play(), PlayResult::Won);
    wait(4);
    EXPECT_EQ(label(), "LEVEL 4");

    press("Daily");
    wait(0.6);
    press("Day 1");
    press("Skip");
    waitFor("the skip", [] { return saved() == kite + 1; });
    EXPECT_EQ(label(), "LEVEL 5");
}

TEST_F(VirEvuv, AShortOrderFallsBackAndPastTheEndARetryKeepsTheFigure) {
    remote("LevelsOrder", R"("{\"Level\":[7]}")");
    begin(1);
    EXPECT_EQ(shownLevel(), "Level 7");
    begin(2);
    EXPECT_EQ(shownLevel(), "Level 2");
    begin(250);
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
    waitFor("the drawing", isWon);
    waitFor("the next level", [] { return saved() == 2; });
}

TEST_F(VirEvuv, LivesRunOutAndLateButtonsComeIn) {
    begin(20, [](auto& switches) { switches.EnableLifeSystem = switches.EnableHintAndSkipAppearance = true; });
    for (int attempt = 1; attempt <= 6; ++attempt) {
        failOnce();
        EXPECT_EQ(shows("Hint"), attempt >= 3);
        EXPECT_EQ(shows("Skip"), attempt >= 4);
        EXPECT_EQ(settings::getInt("NumOfLives"), std::max(5 - attempt, 0));
    }
}

TEST_F(VirEvuv, TheTimerEndsTheDrawingAndTheMapReplaysFinishedLevels) {
    begin(12, [](auto& switches) { switches.EnableTimerForHardLevels = switches.ShowLevelMap = true; });
    wait(14);
    EXPECT_TRUE(shows("00:00"));
    EXPECT_FALSE(AppConstants->canTrace);
    press("Map");
    wait(0.6);
    tap(findObject("LevelMap")->find("Level 13"));
    EXPECT_THAT(record.toasts(), Contains("Complete the previous level to unlock this one."));
    press("Level 3");
    EXPECT_EQ(shownLevel(), "Level 3");
    EXPECT_EQ(saved(), 12);
}

TEST_F(VirEvuv, MusicPlaysOnlyWhileItIsOn) {
    for (const bool off : {false, true}) {
        begin(1, [off](auto& switches) { switches.isMusic = off; });
        wait(2);
        EXPECT_EQ(SoundManager::Instance->BgAudioSourceVirEvuv->isPlaying(), !off);
    }
}

} // namespace
} // namespace fb::vir_evuv
