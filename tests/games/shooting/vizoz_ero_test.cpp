/*
 * Sends drags and shape buttons to the toy and reads the gun's rotation, the two sprays and the
 * sound from its controller.
 */
#include "games/shooting/vizoz_ero/controller.hpp"
#include "harness/game_test.hpp"

namespace fb::vizoz_ero {
namespace {

struct VizozEro : GameTest {
    VizozEro() {
        launch("VizozEro");
        wait(1);
    }

    VizozEroController& toy() { return find<VizozEroController>(); }
};

TEST_F(VizozEro, ADragSpraysAndTurnsTheGunWithinItsLimits) {
    down(atScreen(100, 1500));
    move(atScreen(112, 1506));
    // Moving 12 across and 6 in y gives 20 and -10, the same 5/3 per unit on both axes. The long
    // slide that follows would go far beyond 55 and 90, so it shows the limits.
    EXPECT_NEAR(toy().currentRotation.x, -10, 0.1);
    EXPECT_NEAR(toy().currentRotation.y, 20, 0.1);
    slide({atScreen(112, 1506), atScreen(1000, 500)}, 0.5);
    EXPECT_EQ(toy().currentRotation, Vec2(55, 90));
    EXPECT_TRUE(toy().ParicleMoney->isEmitting());
    up();
    EXPECT_FALSE(toy().ParicleMoney->isEmitting());
    EXPECT_FALSE(toy().AudioSourceSound->isPlaying());
}

TEST_F(VizozEro, OnlyTheLastShapeHasTheSecondSpray) {
    press("Shape4");
    down(atScreen(500, 900));
    wait(0.5);
    EXPECT_FALSE(toy().ParicleMoney2->particles().empty());
    up();
    press("Shape2");
    // Another shape switches off the second spray's whole object, so particles already in the air
    // vanish with it.
    EXPECT_FALSE(toy().ParicleMoney2->object().isActive());
    toy().ChangeGuns(9);
    EXPECT_EQ(toy().ParicleMoney->options.rate, 70);
    wait(1);
    EXPECT_GT(record.events("Shape9"), 0);
}

} // namespace
} // namespace fb::vizoz_ero
