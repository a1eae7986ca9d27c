/*
 * Plays the teeth game up to the snap, then checks that a newly chosen mouth stays blocked until
 * the scene has reloaded, and that the reload keeps the choice.
 */
#include "games/toys/teeth/teeth.hpp"
#include "harness/game_test.hpp"

namespace fb::teeth {
namespace {

using Teeth = GameTest;

TEST_F(Teeth, TheSnapBlocksEveryMouthUntilTheReloadWhichKeepsTheChoice) {
    set(mouthKey, -3);
    launch("teethGame");
    EXPECT_TRUE(find<TheethMainScripts>().Indicatator->isActive());
    ASSERT_EQ(play(), PlayResult::Played);
    EXPECT_TRUE(shows("Shut"));

    press("Shape1");
    frames(2);
    tap(find<TeethScritps>());
    // The tooth's collider stays enabled, which shows that the tap was ignored.
    EXPECT_TRUE(find<TeethScritps>().Collider->enabled());

    waitForLoad();
    frames(2);
    // Looked up anew, since the reload replaced the scene's objects.
    const auto& toy = find<TheethMainScripts>();
    EXPECT_EQ(toy.Currenteeth, 1);
    EXPECT_FALSE(toy.CanClickAble);
    EXPECT_FALSE(toy.Indicatator->isActive());
    EXPECT_TRUE(shows("Shape0"));
}

} // namespace
} // namespace fb::teeth
