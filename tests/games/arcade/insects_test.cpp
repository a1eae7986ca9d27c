#include "games/arcade/insects/game.hpp"
#include "harness/game_test.hpp"
#include "tuning/app_constants.hpp"

namespace fb::insects {
namespace {

struct Insects : GameTest {
    Insects() { launch("InsectsKiller"); }
    InsectManager& game() { return *InsectManager::Instance; }
};

TEST_F(Insects, ASecondPressOnADyingInsectCountsNothing) {
    waitFor("a bite", [this] { return game().PizzaEat == 1; });
    const int limit = game().PizzaCount;
    const Spot ant = find<InsectController>();
    tap(ant);
    tap(ant);
    wait(0.5);
    EXPECT_EQ(game().KilledInsectsCount, 1);
    EXPECT_EQ(game().PizzaCount, limit - 1);
}

TEST_F(Insects, BothModesAreLostByNeglectAndNextAlternatesThem) {
    AppConstants->CanFirebaseInGameEventOn = true;
    waitFor("You Lose!", [this] { return game().stopSpawn; }, 200);
    EXPECT_GE(game().PizzaEat, 57);
    press("Next");
    waitForLoad();
    frames(2);
    ASSERT_FALSE(game().isPizzaMode());
    waitFor("You Lose!", [this] { return game().stopSpawn; }, 70);
    EXPECT_EQ(game().KilledInsectsCounter, 50);
    EXPECT_GT(record.events("InsectsKiller_Lose"), 0);
}

} // namespace
} // namespace fb::insects
