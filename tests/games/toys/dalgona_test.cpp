/*
 * Cracks shapes out of the candy, breaks them on purpose and switches between them. The tests
 * watch the candy on the board, the count of wrong dots and the stored choice, and wait long
 * enough for a delayed restart to show. A Ref to a candy tells whether it was replaced, since it
 * turns false when the object is destroyed.
 */
#include "engine/core/scene.hpp"
#include "engine/settings/settings.hpp"
#include "games/toys/dalgona/crack_game.hpp"
#include "harness/game_test.hpp"
#include "harness/taps.hpp"

namespace fb::dalgona {
namespace {

class Dalgona : public GameTest {
protected:
    void breakTheCandy() {
        launch("ShapeCrack");
        wait(1.5);
        const Spot tip = atWorld(find<DragCrack>().object().position());
        // The needle is dragged from where it stands to the middle of the candy, away from the
        // outline, which makes the wrong dots.
        drag({tip, atWorld(0, 0)}, 0.4);
        // A failed ASSERT returns from this helper alone, so the calling test would still run on.
        ASSERT_TRUE(find<DragCrack>().StopMove);
    }
};

TEST_F(Dalgona, TenBrownDotsBreakTheCandyAndTheSameShapeReturns) {
    breakTheCandy();
    EXPECT_EQ(find<CrackGame>().WrongCount, 10);
    EXPECT_EQ(find<CrackGame>().ObjDotedSpown.size(), 1u);
    wait(2.5);
    EXPECT_EQ(find<CrackGame>().WrongCount, 0);
    EXPECT_EQ(find<CrackMainPice>().object().name(), "triangle");
}

TEST_F(Dalgona, AShapeButtonEndsTheBreak) {
    breakTheCandy();
    press("Shape2");
    // The break has a restart pending. If the button did not cancel it, the chosen candy would be
    // replaced within the three seconds, or a second one would join it.
    const Ref<Object> chosen = find<CrackGame>().objCurrentShape;
    wait(3);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(findComponents<CrackMainPice>().size(), 1u);
}

// A shape button brings a new candy in place of the one on the board: a quick second tap on it is part of the same
// choice, and brings no third candy and no second event.
TEST_F(Dalgona, AShapeTappedTwiceInQuickSuccessionIsPickedOnce) {
    // Runs the whole scene afresh and returns the events for shape 1, the events in total, whether
    // the old candy survived, and the number of candies. Without a gap it taps once, which gives
    // the result that the double taps must match in full.
    const auto pick = [&](std::optional<int> gap) {
        launch("ShapeCrack");
        wait(1.5);
        const Spot button(waitFor("Shape1"));
        record.clear();
        const Ref<Object> before = find<CrackGame>().objCurrentShape;
        if (gap) {
            fumble(*this, button, *gap);
        } else {
            tap(button);
        }
        wait(1.5);
        return std::tuple(record.events(R"("Shape":"1")"), record.all("event").size(), bool(before),
                          findComponents<CrackMainPice>().size());
    };
    const auto once = pick(std::nullopt);
    ASSERT_EQ(std::get<0>(once), 1);
    ASSERT_FALSE(std::get<2>(once));
    for (const int gap : {1, 6, 15}) EXPECT_EQ(pick(gap), once) << gap;
}

TEST_F(Dalgona, TheLastFreeShapeLeadsBackToTheFirst) {
    set(chosenKey, 2);
    launch("ShapeCrack");
    ASSERT_EQ(play(), PlayResult::Won);
    wait(3);
    // Shapes are stored from 0, so winning with 2, the last free one, stores 0 again. The start is
    // reported once, although a second candy has come.
    EXPECT_EQ(settings::getInt(chosenKey), 0);
    EXPECT_EQ(findComponents<CrackMainPice>().size(), 1u);
    EXPECT_EQ(record.events(R"({"DalgonaCandy":"Start"})"), 1);
}

TEST_F(Dalgona, AStoredShapeThatDoesNotExistLeavesTheBoardEmpty) {
    set(chosenKey, 99);
    launch("ShapeCrack");
    wait(1.5);
    EXPECT_FALSE(find<CrackGame>().objCurrentShape);
    // An empty board must not be a dead end: choosing a shape that exists makes the game playable
    // again.
    press("Shape1");
    EXPECT_EQ(play(), PlayResult::Won);
}

} // namespace
} // namespace fb::dalgona
