/*
 * Checks that the test harness acts as a player would, scrolling to what it presses and getting
 * past advertisements and the idle panel.
 */
#include "harness/game_test.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb {
namespace {

using HarnessTest = GameTest;

TEST_F(HarnessTest, PressScrollsToATileFarDownTheList) {
    launch("GameSelection");
    press("Tile_Stamp");
    waitForLoad();
    EXPECT_EQ(scenes::activeName(), "Stamp");
}

TEST_F(HarnessTest, APlayerNoticesNeitherAnAdvertisementNorTheIdlePanel) {
    launch("Stamp");
    wait(120);
    EXPECT_GT(record.ads("mrec"), 0);
    tap("Cup");
    EXPECT_TRUE(settings::has("Roll"));

    GameManager::Instance->ShowInterStatialAds({.mode = AdBreak::Bare});
    // The cover has to stay away for the whole wait; the count below shows the advertisement did
    // run and close.
    EXPECT_FALSE(waitUntil([] { return lifecycle::cover() != nullptr; }, 3));
    EXPECT_EQ(record.ads("interstitial", "close"), 1);
}

} // namespace
} // namespace fb
