/*
 * Checks scoring, losing and leaving in the jumping game. The fixture launches it and taps once to
 * begin, so the next tap is a jump. Landings that a real jump could not hit exactly are made by
 * placing the player just above a platform.
 */
#include "engine/core/clock.hpp"
#include "engine/core/scene.hpp"
#include "engine/settings/settings.hpp"
#include "games/arcade/perfect_jump/game.hpp"
#include "harness/game_test.hpp"

namespace fb::perfect_jump {
namespace {

struct PerfectJump : GameTest {
    PerfectJump() {
        launch("PerfectJump");
        wait(0.5);
        tapSky();
    }

    PerfectJumGameManager& game() { return *PerfectJumGameManager::Instance; }
    void tapSky() { tap(atScreen(540, 1200)); }

    void dropAt(Vec2 point) {
        // Marked as in the air by hand, so that the contact counts as the end of a jump.
        game().inAir = true;
        game().player->setPosition(point);
        wait(0.25);
    }
};

TEST_F(PerfectJump, TheFirstJumpIsPerfectAndStandingStillEndsTheRun) {
    EXPECT_FALSE(game().inAir);
    tapSky();
    waitFor("Restart");
    EXPECT_EQ(settings::getInt(highScoreKey), 2);
}

TEST_F(PerfectJump, AnOffCentreLandingScoresOneAndAnEdgeLandingLoses) {
    dropAt({1.3f, 0.4f});
    EXPECT_EQ(game().scoreManager->currentScore, 1);
    dropAt({-1.5f, -0.6f});
    EXPECT_FALSE(game().inAir) << "back on the first platform";
    for (const Obstacle* platform : findComponents<Obstacle>()) {
        // Half a unit left of the platform's centre is its edge. The score of 1 afterwards shows
        // that this landing earned nothing.
        if (platform->index == 2) game().player->setPosition(platform->object().position() + Vec3{-0.5f, 0.9f, 0});
    }
    wait(0.25);
    EXPECT_EQ(game().uIManager->gameState, GameStates::GAMEOVER);
    EXPECT_EQ(game().scoreManager->currentScore, 1);
}

TEST_F(PerfectJump, LeavingInMidJumpGivesASquareAtRest) {
    tapSky();
    wait(0.1);
    press("Pause");
    press("Menu");
    EXPECT_EQ(clock::timeScale(), 1);
    EXPECT_FALSE(game().inAir);
    wait(1);
    // The player is back at the x of the first platform and has not drifted in the second since.
    EXPECT_NEAR(game().player->position().x, -1.5f, 0.01f);
}

} // namespace
} // namespace fb::perfect_jump
