/*
 * Presses the bubbles of the 3D board, flips it and changes its shape. A bubble's weight tells its
 * state, 0 for raised and 100 for pressed, and a flip exchanges the two.
 */
#include "engine/settings/settings.hpp"
#include "games/toys/pop_it_3d/pop_it.hpp"
#include "harness/game_test.hpp"

namespace fb::pop_it_3d {
namespace {

struct PopIt3d : GameTest {
    PopIt3d() {
        set(shapeKey, 99);
        launch("Popit3D");
        frames(2);
    }

    PopitTreeDGameController& toy() { return *PopitTreeDGameController::Instance; }
    BlendShapeClick& bubble(int index) { return *toy().popitThreeDRotate->blendShapeClick.at(index); }
};

TEST_F(PopIt3d, AFlipSwapsPressedAndRaisedBubblesAndEndsTheHint) {
    // The hint on the replay button must be off before each of the five taps and on after the
    // last.
    for (int press = 0; press < 5; ++press) {
        EXPECT_FALSE(toy().replayBtnTween.active());
        tap(bubble(0));
    }
    EXPECT_TRUE(toy().replayBtnTween.active());
    wait(0.6);
    press("Flip");
    wait(0.6);
    EXPECT_FALSE(toy().replayBtnTween.active());
    EXPECT_EQ(bubble(0).weight(), 0);
    EXPECT_EQ(bubble(1).weight(), 100);

    // Bubble 1 was never touched but is pressed after the flip, so tapping it does not count.
    // Bubble 0 is raised again and does.
    tap(bubble(1));
    EXPECT_EQ(toy().TapSound, 0);
    tap(bubble(0));
    EXPECT_EQ(toy().TapSound, 1);
}

TEST_F(PopIt3d, AShapeChosenInMidFlipIsStoredAndCanBeFlipped) {
    // Where the button was before it is hidden. The button of shape 0 has to appear in the same
    // place.
    const Vec2 slot = Spot("Shape2").point;
    press("Flip");
    tap("Shape2");
    EXPECT_FALSE(toy().CanRotateCaller);
    EXPECT_EQ(settings::getInt(shapeKey), 2);
    EXPECT_FALSE(shows("Shape2"));
    EXPECT_LT(distance(Spot("Shape0").point, slot), 1);
}

} // namespace
} // namespace fb::pop_it_3d
