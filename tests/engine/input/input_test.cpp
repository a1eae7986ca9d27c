/*
 * Feeds raw finger, key and tilt events and checks what the game reads from them frame by frame.
 * Events wait in a queue until a frame takes them, and a frame may leave some for the next, so
 * that a press and its release do not vanish inside one frame.
 */
#include "engine/input/finger_test.hpp"

namespace fb {
namespace {

using InputTest = FingerTest;
namespace feed = input::feed;

TEST_F(InputTest, SwipesShorterThanAFrameAreSeenWhole) {
    for (int swipe = 0; swipe < 2; ++swipe) {
        feed::fingerDown(0, {10, 10});
        feed::fingerMove(0, {50, 10});
        feed::fingerMove(0, {90, 10});
        feed::fingerUp(0);
    }
    // Each swipe takes three frames: the press at x 10, both moves merged into a delta of 80, then
    // the release.
    for (int swipe = 0; swipe < 2; ++swipe) {
        frames();
        EXPECT_TRUE(input::pressed() && input::held());
        EXPECT_EQ(input::position(), Vec2(10, 10));
        frames();
        EXPECT_TRUE(!input::pressed() && input::held());
        EXPECT_EQ(input::delta(), Vec2(80, 0));
        frames();
        EXPECT_TRUE(input::released() && !input::held());
    }
    // A move with no finger down changes nothing, so the position stays where the last swipe
    // ended.
    move(middle);
    EXPECT_TRUE(feed::drained() && input::touches().empty() && !input::released());
    EXPECT_EQ(input::position(), Vec2(90, 10));
}

TEST_F(InputTest, ASecondFingerIsNeverThePointerAndCanBeShutOut) {
    for (const bool multiTouch : {true, false}) {
        input::setMultiTouch(multiTouch);
        down(middle);
        feed::fingerDown(7, {1, 1});
        frames();
        EXPECT_EQ(input::touches().size(), multiTouch ? 2u : 1u);
        EXPECT_FALSE(input::pressed());
        up();
        // Even when it is the only finger left on the screen, finger 7 does not inherit the
        // pointer.
        feed::fingerMove(7, {5, 5});
        frames();
        EXPECT_FALSE(input::held());
        EXPECT_EQ(input::position(), middle);
        feed::fingerUp(7);
        frames(2);
    }
}

TEST_F(InputTest, AFingerCancelledInTheBackgroundIsReleasedOnReturn) {
    down(middle);
    // Queued before the application leaves, the cancel has to wait through the three background
    // frames.
    feed::cancelFingers();
    application().setBackground(true);
    frames(3);
    application().setBackground(false);
    frames();
    // Asserted rather than expected, since the next line reads through the pointer.
    ASSERT_TRUE(input::released());
    EXPECT_EQ(input::pointer()->phase, input::Phase::Cancelled);
}

TEST_F(InputTest, TheBackKeyLastsAFrameAndTiltHolds) {
    feed::backKey();
    feed::tilt({0.5f, 0});
    frames();
    EXPECT_TRUE(input::back());
    frames();
    EXPECT_FALSE(input::back());
    EXPECT_EQ(input::tilt(), Vec2(0.5f, 0));
}

} // namespace
} // namespace fb
