#include "games/arcade/catch_the_stick/game.hpp"
#include "harness/game_test.hpp"
#include "tuning/app_constants.hpp"

namespace fb::catch_the_stick {
namespace {

using CatchTheStick = GameTest;

TEST_F(CatchTheStick, AFingerHeldThroughACatchMustPressAgain) {
    launch("CatchTheStick");
    const auto& hand = find<MoveHandsCatchTheStick>();
    down(atWorld(0.6f, 5));
    EXPECT_EQ(hand.object().position().y, hand.RightTopLimint->position().y);
    waitFor("a catch", [&] { return !hand.CanMoveHands; }, 30);
    wait(2.1);
    move(atWorld(-3, -3));
    EXPECT_NEAR(hand.object().position().x, 0.6f, 0.02f);
    up();
    tap(atWorld(-3, -3));
    EXPECT_NEAR(hand.object().position().x, -3, 0.02f);
}

TEST_F(CatchTheStick, TooFewCatchesFailAndNextStillAdvances) {
    launch("CatchTheStick");
    AppConstants->CanFirebaseInGameEventOn = true;
    tap(atWorld(-4.4f, -4));
    waitFor("Next", 40);
    EXPECT_GT(record.events("CatchTheStick_Failed_lvl_0"), 0);
    press("Next");
    waitForLoad();
    frames(2);
    EXPECT_GT(record.events("CatchTheStick_Start_lvl_1"), 0);
    EXPECT_EQ(play(), PlayResult::Won);
    EXPECT_EQ(record.sounds("shell/game_win"), 1);
}

TEST_F(CatchTheStick, TryFruitMergeClicksOnlyAsTheWayToTheNextGameDoes) {
    launch("CatchTheStick");
    tap(atWorld(-4.4f, -4));
    waitFor("FruitMerge", 40);
    wait(1);
    record.clear();
    press("FruitMerge");
    // The way to the next game clicks as it leaves and again as it loads; the text button adds no click of its own.
    EXPECT_EQ(record.sounds("shell/button_click"), 2);
    waitForLoad();
    // This test holds no Fruit Merge, so the way ends in the hub; it went there through the loading scene.
    EXPECT_THAT(record.scenes(), testing::Contains("LoadingScene"));
}

} // namespace
} // namespace fb::catch_the_stick
