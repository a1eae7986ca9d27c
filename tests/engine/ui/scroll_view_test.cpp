/*
 * Drags, flings and wheels a list and checks where its content comes to rest. Twenty rows of 300
 * make 6000 in a view of 1000, so the offset runs from 0 at the top to 5000 at the end. With the
 * time scale at 0, gliding and springing must not depend on game time.
 */
#include "engine/ui/ui_test.hpp"

namespace fb {
namespace {

/// A list of twenty rows of 300, in a view of 1000, with the game's clock stopped.
struct ScrollViewTest : UiTest {
    ScrollViewTest() {
        clock::setTimeScale(0);
        list.content().add<GridLayout>(GridOptions{.cell = {800, 300}});
        list.content().add<SizeFitter>();
        for (int i = 0; i < 20; ++i) button(list.content(), "row " + std::to_string(i));
        frames();
    }

    float scrolled() const { return list.content().rect().anchoredPosition().y; }
    void fling() {
        down(middle - Vec2{0, 400});
        slide(middle + Vec2{0, 400}, 12);
        up();
    }

    ScrollView& list = addScrollView(canvas, "List", {.size = {800, 1000}});
};

TEST_F(ScrollViewTest, ADragCancelsTheClickButAWobbleDoesNot) {
    down(middle);
    // A wobble of 12 still clicks. The middle is 500 below the top of the view, inside row 1,
    // which spans 300 to 600.
    move(middle + Vec2{0, 12});
    up();
    EXPECT_THAT(told(), ElementsAre("row 1"));

    down(middle);
    slide(middle + Vec2{0, 250}, 5);
    EXPECT_FALSE(list.content().child(1).require<Button>().pressed());
    // Holding still before the lift leaves no speed to glide on, so the list stays at 250.
    wait(0.5);
    up();
    wait(1);
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_NEAR(scrolled(), 250, 0.01);
}

TEST_F(ScrollViewTest, AFlingGlidesOnUntilATouchCatchesIt) {
    fling();
    wait(0.2);
    EXPECT_GT(scrolled(), 1200);
    tap(middle);
    const float caught = scrolled();
    wait(1);
    EXPECT_EQ(scrolled(), caught);
    EXPECT_THAT(told(), IsEmpty());
}

TEST_F(ScrollViewTest, ItSpringsBackExactlyFromBothEnds) {
    down(middle);
    slide(middle - Vec2{0, 400}, 5);
    // Past the end the content lags behind the finger: a drag of 400 moves it less than 300.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-300)));
    up();
    wait(1.5);
    EXPECT_EQ(scrolled(), 0);

    // Row 14 has its centre at 4350, so centring it scrolls to 3850, near enough for the fling to
    // overrun 5000.
    list.centreOn(list.content().child(14));
    EXPECT_THAT(ui::screenPosition(list.content().child(14)), IsNear(middle));
    fling();
    wait(3);
    EXPECT_EQ(scrolled(), 5000);
    EXPECT_EQ(list.normalizedPosition().y, 0);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinBoundsAndADisabledViewStaysPut) {
    input::feed::wheel(middle, -2);
    wait(1);
    EXPECT_NEAR(scrolled(), 320, 0.01);
    input::feed::wheel(middle, 50);
    wait(1);
    EXPECT_NEAR(scrolled(), 0, 0.01);

    list.setEnabled(false);
    // An offset of -70 is out of range, so it shows that a disabled view neither springs back nor
    // follows the fling.
    list.content().rect().setAnchoredPosition({0, -70});
    fling();
    wait(1);
    EXPECT_EQ(scrolled(), -70);
}

} // namespace
} // namespace fb
