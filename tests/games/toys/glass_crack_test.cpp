/*
 * Breaks panes by tapping them in the world and checks the count of broken ones, the clean-up of
 * the cracks and the choice of the next pane. Both tests store a choice before the launch, since
 * the scene starts from it.
 */
#include "games/toys/glass_crack/glass_crack.hpp"

#include "engine/core/scene.hpp"
#include "engine/settings/settings.hpp"
#include "harness/game_test.hpp"

namespace fb::glass_crack {
namespace {

using Glass = GameTest;

TEST_F(Glass, ASmallCrackIsAlwaysFollowedByABreak) {
    set(chosenKey, -7);
    launch("GlassCrack");
    wait(0.5);
    const auto& toy = find<GlassCrack>();
    for (int broken = 1; broken <= 10; ++broken) {
        const Object& piece = find<GlassCollider>().object();
        // A pane takes one or two taps. The second is left out when the first has already made the
        // piece inactive.
        for (int taps = 0; taps < 2 && piece.isActive(); ++taps) tap(atWorld(piece.position()));
        EXPECT_EQ(toy.SpownObjectCount, broken);
    }
    wait(1.5);
    EXPECT_TRUE(findComponents<CrackSprite>().empty());
}

TEST_F(Glass, AButtonIsIgnoredWhileTheNextFreePaneComesIn) {
    set(chosenKey, 2);
    launch("GlassCrack");
    ASSERT_EQ(play(), PlayResult::Won);
    press("Shape1");
    wait(2);
    // After pane 2 the choice goes back to 0, and the button pressed meanwhile neither changes
    // that nor reports an event.
    EXPECT_EQ(settings::getInt(chosenKey), 0);
    EXPECT_EQ(findComponents<MoveGlass>().size(), 1u);
    EXPECT_EQ(record.events("glassShape_"), 0);
}

} // namespace
} // namespace fb::glass_crack
