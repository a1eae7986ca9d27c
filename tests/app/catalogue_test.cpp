/*
 * Holds the scene catalogue to its numbering: names are unique, Level1 to Level101 have their own
 * numbers as indices, and a tile that launches has a scene with an index above 0. It also plays
 * one game through from its selection scene.
 */
#include "app/catalogue.hpp"

#include "harness/game_test.hpp"
#include "shell/hub/tiles.hpp"

#include <set>

namespace fb {
namespace {

using Catalogue = GameTest;

TEST_F(Catalogue, GivesEachSceneOneIndexAndEachLevelItsOwnNumber) {
    const std::vector<std::string> names = app::catalogue();
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
    launch();
    EXPECT_EQ(scenes::activeName(), "GameSelection");
    for (int level = 1; level <= 101; ++level) EXPECT_EQ(scenes::indexOf(fmt::format("Level{}", level)), level);
    for (const shell::Tile& tile : shell::tiles()) {
        if (tile.launches()) {
            EXPECT_GT(scenes::indexOf(tile.scene), 0) << tile.scene;
        }
    }
}

TEST_F(Catalogue, LetsZorbsSelectionOpenVudadAzaror) {
    launch();
    // A build may lack either scene, and that is known only after a launch.
    if (!scenes::exists("ZORB_Selection") || !scenes::exists("VozazErediz")) GTEST_SKIP() << "needs both games";
    launch("ZORB_Selection");
    press("Vudad Azaror");
    waitForLoad();
    ASSERT_EQ(scenes::activeName(), "VozazErediz");
    EXPECT_EQ(play(), PlayResult::Won);
}

} // namespace
} // namespace fb
