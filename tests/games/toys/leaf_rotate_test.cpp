/*
 * Sweeps a finger over one leaf and compares the leaf's angle with the direction of the sweep plus
 * the pointer's offset.
 */
#include "engine/core/scene.hpp"
#include "games/toys/leaf_rotate/leaves.hpp"
#include "harness/game_test.hpp"

namespace fb::leaf_rotate {
namespace {

using LeafRotate = GameTest;

TEST_F(LeafRotate, ALeafTakesTheHeadingOfEachSweepAndAStillFingerHasNone) {
    launch("LeafRotate");
    const Object& leaf = findObject("Leaves")->child(41);
    const Spot spot = atWorld(leaf.position());
    const auto& pointer = find<LeafPointerMove>();
    for (const float heading : {180.f, 90.f}) {
        // The sweep runs from 300 before the leaf to 300 beyond it, so it passes over the leaf at
        // full heading.
        drag({spot + direction(heading) * -300.f, spot + direction(heading) * 300.f});
        EXPECT_NEAR(deltaAngle(leaf.angle(), heading + pointer.Offset), 0, 0.5f);
    }
    down(spot);
    frames(2);
    EXPECT_EQ(pointer.object().localAngle(), pointer.Offset);
}

} // namespace
} // namespace fb::leaf_rotate
