/*
 * Checks the insect game's counts, its fairness and its two modes. The fixture launches the game,
 * and the tests read the manager through its static instance on each call, so they still reach the
 * right one after Next has reloaded the scene.
 */
#include "engine/core/scene.hpp"
#include "games/arcade/insects/game.hpp"
#include "harness/game_test.hpp"
#include "tuning/app_constants.hpp"

#include <algorithm>
#include <map>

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
    // Two taps on one ant give one kill and take one from the count.
    EXPECT_EQ(game().KilledInsectsCount, 1);
    EXPECT_EQ(game().PizzaCount, limit - 1);
}

TEST_F(Insects, EveryAntIsInSightLongEnoughToBeReachedBeforeItBites) {
    // Holds when each ant was first in sight, or -1 once its bite is counted. An ant seen at 12
    // that bites at 13 gives 1 second.
    std::map<const InsectController*, double> cameIntoSight;
    double shortest = 100;
    int bites = 0;
    for (const double end = time() + 30; time() < end; frames()) {
        const std::vector<InsectController*> ants = findComponents<InsectController>();
        // Ants that are gone must be dropped, since a new one may be created at the same address
        // and would inherit the old time.
        std::erase_if(cameIntoSight,
                      [&](const auto& seen) { return std::ranges::find(ants, seen.first) == ants.end(); });
        for (const InsectController* ant : ants) {
            const Vec2 at = ant->object().position();
            // An ant already in the map keeps its first time.
            if (std::abs(at.x) < 5.4f && std::abs(at.y) < 9.6f) cameIntoSight.try_emplace(ant, time());
            if (ant->canTriggeOnce && cameIntoSight.contains(ant) && cameIntoSight[ant] >= 0) {
                shortest = std::min(shortest, time() - cameIntoSight[ant]);
                cameIntoSight[ant] = -1;
                ++bites;
            }
        }
    }
    // Without bites the shortest time would stay at 100 and pass unearned.
    EXPECT_GT(bites, 10);
    EXPECT_GE(shortest, 0.75);
}

TEST_F(Insects, BothModesAreLostByNeglectAndNextAlternatesThem) {
    // Set before the losses, so that their events are recorded.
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
