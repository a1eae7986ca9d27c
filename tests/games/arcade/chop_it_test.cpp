/*
 * Plays the chopping game and checks the order of vegetables, the handling of early presses and
 * the clean-up on leaving. The first test holds on to the finished vegetable across the win to see
 * it go.
 */
#include "engine/settings/settings.hpp"
#include "games/arcade/chop_it/game.hpp"
#include "harness/game_test.hpp"

namespace fb::chop_it {
namespace {

using ChopIt = GameTest;

TEST_F(ChopIt, TheFourVegetablesComeRoundAndOnlyTheFinishedOneIsClearedAway) {
    launch("ChopIt");
    for (const int next : {1, 2, 3, 0}) {
        // Taken before play, because the win brings another vegetable. The reference turns false
        // once its object is destroyed.
        const auto finished = find<ChopItGameScript>().instantiatedVegetable;
        ASSERT_EQ(play(), PlayResult::Won);
        for (const Ref<Body3D>& slice : finished->slices) {
            EXPECT_FALSE(slice->isKinematic());
            EXPECT_GT(slice->position().y, boardCentre.y);
        }
        wait(3);
        EXPECT_FALSE(finished);
        EXPECT_EQ(findComponents<chopItVegetableScript>().size(), 1u);
        EXPECT_EQ(settings::getInt(vegetableKey), next);
    }
}

TEST_F(ChopIt, APressWhileTheKnifeMovesIsNotTaken) {
    launch("ChopIt");
    // The place is looked up before the first press, so that the second can land without a search
    // or a wait.
    const Spot button("Cut");
    press("Cut");
    // At once, while the knife is still on its way: a harness tap would wait for the screen to settle.
    land(button);
    up();
    wait(1);
    EXPECT_EQ(find<ChopItGameScript>().SliceIndex, 1);
    EXPECT_EQ(record.sounds("chop_it/chop"), 1);
}

// Index 9 is outside the four vegetables. The game's weak gravity of -2 is global, so it must be
// undone for the next scene.
TEST_F(ChopIt, AStrayIndexServesTheCarrotAndLeavingRestoresGravity) {
    set(vegetableKey, 9);
    launch("ChopIt");
    EXPECT_EQ(find<chopItVegetableScript>().title, "Carrot");
    EXPECT_EQ(physics3d::gravity().y, -2);
    open("GameSelection");
    EXPECT_EQ(physics3d::gravity(), physics3d::normalGravity);
}

} // namespace
} // namespace fb::chop_it
