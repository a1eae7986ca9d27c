#include "games/toys/paper/paper.hpp"
#include "harness/game_test.hpp"

namespace fb::paper {
namespace {

using PaperToy = GameTest;

TEST_F(PaperToy, TheSheetBendsTowardsTheFingerAndTheCrusherLeavesItWhole) {
    launch("Paper");
    const auto& sheet = find<SheetRenderer>();
    drag({atWorld(2, 5), atWorld(2, -2)});
    EXPECT_NEAR(sheet.paperMaterial._Distortion.x, 0.2f, 0.01f);
    EXPECT_NEAR(sheet.paperMaterial._Distortion.y, 0.3f, 0.01f);
    wait(3);
    EXPECT_EQ(sheet.sprite, Sprite("paper/sheet"));
}

} // namespace
} // namespace fb::paper
