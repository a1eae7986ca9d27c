/*
 * Checks the ball game's throws, its glasses and the skins won by watching ads. Throws are made
 * with timed drags, as their speed decides the result. The skin tests wait on the stored skin,
 * which changes only when the reward arrives, and one leads to the next: the second ball's offer
 * opens after the first is won.
 */
#include "engine/settings/settings.hpp"
#include "engine/ui/graphic.hpp"
#include "games/arcade/ping_ball/game.hpp"
#include "harness/game_test.hpp"

namespace fb::ping_ball {
namespace {

using PingBallGame = GameTest;

// Starts from a stray stored skin. After three landings the first glass is active again and a
// single ball remains.
TEST_F(PingBallGame, ThreeLandingsGoRoundTheGlasses) {
    set(skinKey, 99);
    launch("PingBall");
    EXPECT_EQ(play(), PlayResult::Played);
    EXPECT_TRUE(find<BallSpawnManager>().GlassObjects[0]->isActive());
    EXPECT_EQ(find<BallSpawnManager>().ballsParent->childCount(), 1);
}

TEST_F(PingBallGame, ASlowDragDropsTheBallAndAWallTakesItFromTheFinger) {
    launch("PingBall");
    const auto& ball = find<PingBall>();
    drag({ball, atWorld(0, 0)}, 0.6);
    EXPECT_EQ(ball.rb->gravityScale(), 3);
    EXPECT_LT(ball.rb->speed(), 1.5f);

    wait(5);
    down(ball);
    move(atWorld(0, -5));
    // The wall stops the held ball short of this point, which ends the drag and sends it off at
    // about 6.67.
    move(atWorld(3.1f, -5));
    EXPECT_FALSE(ball.isDragging);
    EXPECT_NEAR(ball.rb->velocity().x, 6.67f, 0.1f);
}

TEST_F(PingBallGame, TheSimplerControllerThrowsNoFasterThanItsLimitAndKeepsItsHold) {
    launch("PingBall");
    wait(0.5);
    auto& usual = find<PingBall>();
    auto& ball = usual.object().add<PingBall1>();
    // The new controller takes over the body and trails before the usual one is removed, so that
    // only one of them handles the drag.
    ball.rb = usual.rb;
    ball.Trails = usual.Trails;
    usual.remove();
    wait(0.1);

    // A quick flick, 250 in 0.15 seconds, to bring the throw up to the limit.
    drag({ball, Spot(ball) + Vec2{0, -250}}, 0.15);
    EXPECT_NEAR(ball.rb->velocity().y, ball.maxSwipeSpeed, 1.5f);
    EXPECT_TRUE(ball.isDragging);
    EXPECT_FALSE(ball.isDraggingOnOjbect);
}

TEST_F(PingBallGame, TheFirstOfferChangesTheSkinAndBringsTheSecond) {
    launch("PingBall");
    wait(1.2);
    tap("PingBallOfferLock1");
    waitFor("the reward", [] { return settings::getInt(skinKey) == 1; }, 40);
    wait(0.5);
    EXPECT_EQ(find<PingBall>().BallType, 1);
    // Winning the first offer puts the second in its place.
    EXPECT_EQ(find<PingBallRewarded>().objName, secondOfferKey);
    EXPECT_GT(record.events("GetBallWithReward1"), 0);

    press("Skins");
    wait(0.5);
    EXPECT_TRUE(shows("Steel"));
    EXPECT_FALSE(shows("Beach"));
}

TEST_F(PingBallGame, ALockedBallInTheWindowRunsItsOfferOnceThatStands) {
    launch("PingBall");
    wait(0.5);
    press("Skins");
    wait(0.5);
    // The second ball's offer stands only after the first is won.
    press("Locked2");
    wait(0.3);
    EXPECT_EQ(record.ads("rewarded"), 0);
    // The text may be present but faded out, so its group's alpha is checked too.
    EXPECT_GT(findShown("Win the Steel ball first")->parent()->require<CanvasGroup>().alpha(), 0.5f);

    press("Locked1");
    waitFor("the reward", [] { return settings::getInt(skinKey) == 1; }, 40);
    EXPECT_FALSE(shows("SkinWindow"));
    EXPECT_EQ(record.ads("rewarded"), 1);

    press("Skins");
    wait(0.5);
    press("Locked2");
    waitFor("the reward", [] { return settings::getInt(skinKey) == 2; }, 40);
    // One more ad than before: the refused press at the start ran none.
    EXPECT_EQ(record.ads("rewarded"), 2);
}

} // namespace
} // namespace fb::ping_ball
