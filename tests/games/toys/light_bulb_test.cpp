/*
 * Presses the bulb's button twice, which leads back to dark with a count of 2, and then checks
 * that a tap while play is stopped changes neither.
 */
#include "harness/game_test.hpp"
#include "shell/shell.hpp"

namespace fb::light_bulb {
namespace {

using LightBulb = GameTest;

TEST_F(LightBulb, EachPressSwitchesAndCountsUnlessPlayIsStopped) {
    launch("LightingBlub");
    press("BulbButton");
    EXPECT_FALSE(shows("Dark"));
    press("BulbButton");
    GameManager::Instance->StopPlay = true;
    tap("BulbButton");
    EXPECT_TRUE(shows("Dark"));
    EXPECT_TRUE(shows("2"));
}

} // namespace
} // namespace fb::light_bulb
