/*
 * Checks the pinball table by placing balls where a rule should act, without waiting for play to
 * bring them there. The fixture launches the game and presses Play, so each test begins with a
 * ball on the table.
 */
#include "engine/settings/settings.hpp"
#include "games/arcade/pinball/game.hpp"
#include "harness/game_test.hpp"

namespace fb::pinball {
namespace {

struct Pinball : GameTest {
    Pinball() {
        launch("Pinball");
        press("Play");
    }

    PinBallGameManager& table() { return find<PinBallGameManager>(); }

    void putFirstBallAt(Vec2 point) {
        table().listBall[0]->setPosition(point).require<Body2D>().stop();
        // Long enough for the physics to notice the contact, short enough that the ball hardly
        // moves.
        wait(0.05);
    }
};

TEST_F(Pinball, ThirtyPointsAddABallAndAStepAndOnlyTheLastBallEndsTheGame) {
    // One point short, so that a single target makes 30 and brings the second ball, the shorter
    // target time and the first obstacle.
    PinBallScoreManager::Instance->Score = 29;
    putFirstBallAt(table().currentTarget->position());
    EXPECT_EQ(settings::getInt(highScoreKey), 30);
    EXPECT_EQ(table().targetAliveTime, 18);
    EXPECT_TRUE(table().obstacleManager->child(0).isActive());
    putFirstBallAt({0, -7.5f});
    ASSERT_FALSE(table().gameOver);
    putFirstBallAt({0, -7.5f});
    EXPECT_TRUE(table().gameOver);
}

TEST_F(Pinball, ATargetThatRunsOutEndsTheGameAndARestartPlaysAtOnce) {
    // A ball out of the simulation neither drains nor hits the target, so only the target's time
    // can end the game.
    table().listBall[0]->require<Body2D>().setSimulated(false);
    wait(19.5);
    EXPECT_FALSE(table().gameOver);
    press("Play");
    waitForLoad();
    frames(2);
    EXPECT_EQ(table().listBall.size(), 1u);
}

TEST_F(Pinball, TwoBallsOnOneTargetScoreOnce) {
    table().CreateBall();
    const Vec2 target = table().currentTarget->position();
    // Placed without a wait, so that both balls, 0.4 to either side, touch the target together.
    table().listBall[1]->setPosition(target + Vec2{0.4f, 0});
    putFirstBallAt(target - Vec2{0.4f, 0});
    EXPECT_EQ(PinBallScoreManager::Instance->Score, 1);
}

TEST_F(Pinball, TheFirstBallLeavesTimeToSeeItBeforeItReachesTheFlippers) {
    wait(2.5);
    EXPECT_FALSE(table().gameOver);
    ASSERT_EQ(table().listBall.size(), 1u);
    EXPECT_GT(table().listBall[0]->position().y, -4.5f);
}

TEST_F(Pinball, TheMiddleOfTheScreenBelongsToTheRightFlipper) {
    // 540 is the exact middle of the screen's width. The right flipper swings past -50 degrees
    // while the left stays near rest.
    down(atScreen(540, 900));
    wait(0.3);
    EXPECT_LT(table().rightFlipperRigid->object().require<HingeJoint2D>().angle(), -50);
    EXPECT_LT(table().leftFlipperRigid->object().require<HingeJoint2D>().angle(), 3);
}

} // namespace
} // namespace fb::pinball
