/*
 * Runs one set of cases against two table scenes, whose names come in as the test parameter. The
 * fixture launches the scene and waits a second; the cases then aim with touches or put balls
 * straight into a pocket. Results are read from the table's counter, the cue ball's body, the
 * camera and the recorder, which some cases clear first so that only later events count.
 */
#include "games/arcade/snooker/table.hpp"
#include "harness/game_test.hpp"
#include "harness/taps.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::snooker {
namespace {

const Vec2 cornerPocket{4, 6.9f};

struct Snooker : GameTest, testing::WithParamInterface<const char*> {
    Snooker() {
        launch(GetParam());
        wait(1);
    }

    GameStateManager& table() { return *GameStateManager::Instance; }
    Snooker2D& cue() { return *table().snooker; }
    // The two scenes share their managers, so the presence of a Pocket1 component is what tells
    // them apart.
    bool isBrisk() { return findComponent<Pocket1>() != nullptr; }
};

TEST_P(Snooker, ClearingTheTableRacksANewOne) {
    ASSERT_EQ(play(), PlayResult::Won);
    EXPECT_EQ(table().movesCountVal, 15);
    EXPECT_GT(record.events("Complete"), 0);
    waitForLoad();
    EXPECT_EQ(table().movesCountVal, 0);
    EXPECT_FALSE(cue().Toturials->isActive());
}

TEST_P(Snooker, ALongPullIsCappedInForceAndZoom) {
    down(atWorld(cue().rb->position()));
    slide({atScreen(540, 20)}, 0.3);
    wait(0.3);
    EXPECT_FLOAT_EQ(Camera::main().size, 14);
    up();
    // Velocity times mass is the impulse of the shot, so the cap of 10 is checked independently of
    // the ball's weight.
    EXPECT_NEAR(cue().rb->velocity().y * cue().rb->mass(), 10, 0.2);
    wait(0.5);
    EXPECT_FLOAT_EQ(Camera::main().size, Camera::designSize);
    EXPECT_FALSE(cue().stickRenderer->enabled());
}

TEST_P(Snooker, BallsThatMeetInAPocketAreEachDealtWithOnce) {
    GameManager::Instance->pakkaAdd = true;
    const Vec2 press = cue().rb->position() + Vec2{0.3f, 0};
    tap(atWorld(press));
    record.clear();
    // Only four frames pass between balls, so the next one arrives while the pocket may still be
    // busy with the last. The cue ball goes in second, between two that count, and the total must
    // be 2.
    for (const Ref<Object>& ball : {table().balls[0], Ref(cue().object()), table().balls[1]}) {
        ball->setPosition(cornerPocket - 0.2f);
        frames(4);
    }
    wait(4);
    EXPECT_EQ(table().movesCountVal, 2);
    EXPECT_FALSE(table().balls[0]->isActive() || table().balls[1]->isActive());
    EXPECT_TRUE(cue().object().isActive());
    EXPECT_EQ(cue().object().scale(), Vec3{1});
    // The cue ball comes back to the spot pressed before the foul.
    EXPECT_LT(distance(cue().rb->position(), press), 0.02f);
    EXPECT_EQ(record.ads("interstitial"), isBrisk() ? 0 : 1);

    cue().ResetGame();
    wait(1);
    EXPECT_TRUE(table().balls[0]->isActive());
    EXPECT_EQ(table().movesCountVal, 0);
}

TEST_P(Snooker, APressOverAPocketDoesNotMakeTheFoulEndless) {
    cue().object().setPosition(cornerPocket);
    frames(2);
    tap(atWorld(cornerPocket));
    wait(5);
    // Were the ball put back on the pressed spot, it would drop in again and repeat the sound.
    EXPECT_EQ(record.sounds("shell/snookar_pocket_foul"), 1);
}

TEST_P(Snooker, TheButtonLeadsToTheOtherTable) {
    const bool wasBrisk = isBrisk();
    press("OtherTable");
    waitForLoad();
    EXPECT_NE(isBrisk(), wasBrisk);
}

TEST_P(Snooker, TheButtonTappedTwiceQuicklyLoadsOneTable) {
    const std::string here = GetParam();
    const auto loads = [this](const std::string& scene) { return std::ranges::count(record.scenes(), scene); };
    for (const int gap : {1, 6, 15}) {
        if (scenes::activeName() != here) {
            launch(here);
            wait(1);
        }
        const std::string other = here == "Snooker Final" ? "Snooker FinalOld" : "Snooker Final";
        record.clear();
        tapTwice(*this, Spot(waitFor("OtherTable")), gap);
        wait(3);
        EXPECT_EQ(scenes::activeName(), other) << gap;
        EXPECT_EQ(loads(other), 1) << gap;
        // A second tap that reached the new table's own button would load this scene again.
        EXPECT_EQ(loads(here), 0) << gap;
    }
}

INSTANTIATE_TEST_SUITE_P(BothTables, Snooker, testing::Values("Snooker FinalOld", "Snooker Final"));

} // namespace
} // namespace fb::snooker
