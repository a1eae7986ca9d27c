/*
 * Holds a ball of the cradle and taps the clackers, checking the damping of the bodies, the clicks
 * and how far the balls fly apart.
 */
#include "games/toys/pendulum/clackers.hpp"
#include "games/toys/pendulum/cradle.hpp"
#include "harness/game_test.hpp"

namespace fb::pendulum {
namespace {

using Pendulum = GameTest;

TEST_F(Pendulum, ABallIsDampedOnlyWhileItIsHeld) {
    launch("NewTons_Pendolum");
    const auto& ball = find<Body3D>();
    // Read before the touch, so that the value after the release can be compared with the ball's
    // own.
    const float own = ball.linearDamping();
    down(ball);
    EXPECT_EQ(ball.linearDamping(), 10);
    EXPECT_EQ(ball.angularDamping(), 5);
    up();
    // The damping is put back in the frame after the release.
    frames();
    EXPECT_EQ(ball.linearDamping(), own);

    ASSERT_EQ(play(), PlayResult::Played);
    int clicks = 0;
    // Any clip of the list may have sounded, so the clicks are summed over all of them.
    for (const AudioClip& clip : find<PlaySoundEventsRandom>().ListSounds) clicks += record.sounds(clip.name());
    EXPECT_GT(clicks, 0);
}

TEST_F(Pendulum, ATapThrowsTheClackersOfEitherSetUpApart) {
    launch("Clackers");
    const auto setUps = find<CrackerGame>().RandomObject;
    for (const Ref<Object>& shown : setUps) {
        // One set-up is active at a time, so the tap reaches only the one under test.
        for (const Ref<Object>& setUp : setUps) setUp->setActive(setUp == shown);
        const auto& control = shown->require<ClackerControl>();
        // Starting from rest, the distance must come from the tap.
        control.ball1->stop();
        tap(atScreen(540, 500));
        wait(0.3);
        EXPECT_GT(distance(control.ball1->position(), control.ball2->position()), 4);
    }
}

} // namespace
} // namespace fb::pendulum
