/*
 * Places the ball above the hoop in play and checks points, clock and stored best score. The
 * fixture stores a negative skin before the launch, and the tests then change the running game's
 * own objects.
 */
#include "engine/core/clock.hpp"
#include "engine/settings/settings.hpp"
#include "games/arcade/basketball/game.hpp"
#include "harness/game_test.hpp"

namespace fb::basketball {
namespace {

struct Basketball : GameTest {
    Basketball() {
        set(skinKey, -4);
        launch("TabTabShort");
    }

    TapTapShortScripts& game() { return find<TapTapShortScripts>(); }

    void dropOnHoop(float aside = 0) {
        const Vec3 hoop = (game().side() == 0 ? game().HoopRight : game().HoopLeft)->position();
        game().taptapBall->object().setPosition(hoop + Vec3{aside, 1, 0});
        // From rest, so that earlier motion does not carry the ball aside.
        game().taptapBall->rb->stop();
        wait(2.5);
    }
};

TEST_F(Basketball, CleanBasketsGrowUntilTheFirstRim) {
    for (int basket = 0; basket < 3; ++basket) dropOnHoop();
    EXPECT_EQ(game().ScoreCount, 2 + 4 + 6);
    // The clean baskets made 12. This drop and the centred one after it add only 2 together, so
    // the growth has ended.
    dropOnHoop(0.55f);
    dropOnHoop();
    EXPECT_EQ(game().ScoreCount, 14);
}

TEST_F(Basketball, TimeRunsFromTheFirstBasketAndAContinueKeepsTheScore) {
    game().duration = 4;
    wait(5);
    // Five seconds with a duration of 4 leave the bar full until a basket is made.
    EXPECT_EQ(game().fillbar->fillAmount(), 1);
    dropOnHoop();
    waitFor("Replay");
    EXPECT_EQ(settings::getInt(bestScoreKey), 2);
    EXPECT_FALSE(game().BastTag->activeSelf());
    EXPECT_EQ(clock::timeScale(), 1);

    wait(0.6);
    tap("TapTapContinueLock");
    waitFor("the continue", [this] { return game().taptapBall->CanTapNDPlay; }, 40);
    dropOnHoop();
    waitFor("Replay");
    // The kept 2 and 4 for the next clean basket.
    EXPECT_EQ(settings::getInt(bestScoreKey), 6);
    EXPECT_TRUE(game().BastTag->activeSelf());
    EXPECT_TRUE(shows("Lock"));
}

} // namespace
} // namespace fb::basketball
