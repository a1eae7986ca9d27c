/*
 * Drives the ball into a wall at set speeds and checks the knock count, the vibration and the
 * click sounds.
 */
#include "games/arcade/gyroball/tilt_ball.hpp"
#include "harness/game_test.hpp"
#include "shell/shell.hpp"

namespace fb::gyroball {
namespace {

using Gyroball = GameTest;

TEST_F(Gyroball, OnlyHardKnocksCountAndTheFifthIsFelt) {
    launch("Gyroball");
    Body2D& ball = *find<TiltBallController>().rb;
    const auto knock = [&](float speed) {
        ball.object().setPosition(Vec2{3.5f, 0});
        ball.setVelocity({speed, 0});
        wait(0.3);
    };
    // Starting from 3, the knock at 1.2 adds nothing, the first at 4 makes 4, and the second makes
    // 5, which vibrates and sets the count back to 0.
    GameUiController::Ins->TriggerCountwall = 3;
    record.clear();
    knock(1.2f);
    knock(4);
    EXPECT_EQ(record.vibrations(), 0);
    knock(4);
    EXPECT_EQ(record.vibrations(), 1);
    EXPECT_EQ(GameUiController::Ins->TriggerCountwall, 0);
}

TEST_F(Gyroball, ClicksFollowTheSoundSetting) {
    launch("Gyroball");
    // Here 1 means silent; vibration goes on regardless.
    GameManager::Instance->Sound = 1;
    play();
    EXPECT_EQ(record.sounds("gyroball/click"), 0);
    EXPECT_GT(record.vibrations(), 0);
}

} // namespace
} // namespace fb::gyroball
