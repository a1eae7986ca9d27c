/*
 * Plays the fidget spinner through flicks and taps and checks its swipe counter, speed display and
 * stored skin. The fixture launches the scene before each test. The last two tests attach other
 * controllers by hand to objects of that scene, because it is the current controller that the
 * scene brings along.
 */
#include "engine/render/sprite_renderer.hpp"
#include "engine/settings/settings.hpp"
#include "games/toys/fidget_spinner/spinner.hpp"
#include "harness/game_test.hpp"

namespace fb::fidget_spinner {
namespace {

struct FidgetSpinner : GameTest {
    FidgetSpinner() { launch("FigextSpinner"); }

    FigetSpinnerControl& spinner() { return find<FigetSpinnerControl>(); }
    SpinnerValues& values() { return *FigetSpinnerControl::shared; }
    void flick(Vec2 by) { drag({atScreen(540, 700), atScreen(540, 700) + by}, 0.1); }
};

TEST_F(FidgetSpinner, OnlyASidewaysFlickOffTheButtonsSpinsAndItRunsDownToZero) {
    // Neither drag may cost a swipe: the first goes 600 up but only 90 sideways, the second is
    // sideways but ends on a skin button.
    flick({90, 600});
    drag({atScreen(900, 700), Spot("Skin0")}, 0.1);
    EXPECT_EQ(values().swipesLeft, 10);

    // A flick to the left gives a negative angular velocity, so the bound is below -100 rather
    // than above 100.
    flick({-150, 0});
    wait(3);
    EXPECT_LT(spinner().thisRigidbody->angularVelocity(), -100);
    EXPECT_TRUE(shows("SWIPES LEFT: 9"));
    EXPECT_GT(values().spinCounter, 3);
    wait(15);
    EXPECT_TRUE(shows("0 /min"));
}

TEST_F(FidgetSpinner, TheSwipesAreRefilledOnceAndThenStayAtZero) {
    ASSERT_EQ(play(), PlayResult::Played);
    EXPECT_EQ(values().swipesLeft, 10);
    // The first round still finds ten swipes afterwards and the second finds none, so the refill
    // happens once. The extra flick must not push the counter below 0.
    ASSERT_EQ(play(), PlayResult::Played);
    flick({300, 0});
    wait(0.1);
    EXPECT_EQ(values().swipesLeft, 0);
    EXPECT_GT(values().angularVelocity, 0);
}

TEST_F(FidgetSpinner, ALockedSkinCostsAnAdvertisementAndIsRemembered) {
    wait(3);
    tap("FidgetSpinnerSkin5");
    wait(3);
    EXPECT_EQ(record.ads("rewarded"), 1);
    // A relaunch builds a new application, so skin 5 can only come from what was stored.
    launch("FigextSpinner");
    EXPECT_EQ(spinner().Spinerimage->sprite, spinner().SpinnerSprite[5]);
}

TEST_F(FidgetSpinner, TheOlderControllerStopsAtATapAndRefusesSwipesAfterItsSeries) {
    FigetSpinnerControl& current = spinner();
    // With both controllers enabled, each drag would drive the same body twice.
    current.setEnabled(false);
    auto& older = current.object().add<ControllerOlds>();
    older.thisRigidbody = current.thisRigidbody->setAngularDamping(0.5f);
    older.SpeedometerText = current.SpeedometerText;
    older.SpinsText = current.SpinsText;
    older.SwipesLeftText = current.SwipesLeftText;
    older.swipeLeftText = current.swipeLeftText;
    older.FillBar = current.FillBar;
    // A series of two: the flicks of 10 use it up, and the flick of -300 would turn the spinner
    // backwards if it were still accepted.
    older.maxSpins = 2;
    frames(2);

    flick({10, 0});
    wait(1);
    EXPECT_GT(ControllerOlds::shared->spinCounter, 0);
    tap(atScreen(540, 700));
    wait(1);
    EXPECT_EQ(ControllerOlds::shared->angularVelocity, 0);
    flick({10, 0});
    flick({-300, 0});
    EXPECT_GT(older.thisRigidbody->angularVelocity(), 0);
}

TEST_F(FidgetSpinner, TheVariantWithoutABodyFollowsTheDragAndStopsAtATap) {
    auto& plain = spinner().object().parent()->addChild("Plain").add<FidgetSpinne>();
    flick({0, 100});
    // A drag of 100 in 0.1 s is 1000 per second. Two seconds later about 368 is left, 1000 / e,
    // which is a decay rate of 0.5 per second.
    EXPECT_NEAR(plain.rotationSpeed, 1000, 50);
    wait(2);
    EXPECT_NEAR(plain.rotationSpeed, 1000 / std::exp(1.f), 30);
    tap(atScreen(540, 700));
    EXPECT_EQ(plain.rotationSpeed, 0);
}

} // namespace
} // namespace fb::fidget_spinner
