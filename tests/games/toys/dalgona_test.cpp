#include "engine/core/scene.hpp"
#include "engine/settings/settings.hpp"
#include "games/toys/dalgona/crack_game.hpp"
#include "harness/game_test.hpp"

namespace fb::dalgona {
namespace {

class Dalgona : public GameTest {
protected:
    void breakTheCandy() {
        launch("ShapeCrack");
        wait(1.5);
        const Spot tip = atWorld(find<DragCrack>().object().position());
        drag({tip, atWorld(0, 0)}, 0.4);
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
    const Ref<Object> chosen = find<CrackGame>().objCurrentShape;
    wait(3);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(findComponents<CrackMainPice>().size(), 1u);
}

TEST_F(Dalgona, TheLastFreeShapeLeadsBackToTheFirst) {
    set(chosenKey, 2);
    launch("ShapeCrack");
    ASSERT_EQ(play(), PlayResult::Won);
    wait(3);
    EXPECT_EQ(settings::getInt(chosenKey), 0);
    EXPECT_EQ(findComponents<CrackMainPice>().size(), 1u);
    EXPECT_EQ(record.events(R"({"DalgonaCandy":"Start"})"), 1);
}

TEST_F(Dalgona, AStoredShapeThatDoesNotExistLeavesTheBoardEmpty) {
    set(chosenKey, 99);
    launch("ShapeCrack");
    wait(1.5);
    EXPECT_FALSE(find<CrackGame>().objCurrentShape);
    press("Shape1");
    EXPECT_EQ(play(), PlayResult::Won);
}

} // namespace
} // namespace fb::dalgona
