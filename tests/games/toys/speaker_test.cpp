#include "games/toys/speaker/speaker.hpp"
#include "harness/game_test.hpp"

namespace fb::speaker {
namespace {

struct Speaker : GameTest {
    Speaker() { launch("Speaker"); }

    SpeakerCabDrag& cable(int number) { return *SpeakerScripts::Instance->speakerCabDrags.at(number - 1); }
    TriSpotId& socket(int number) { return *SpeakerScripts::Instance->triSpotIds.at(number - 1); }
    bool plays() { return SpeakerScripts::Instance->ANim.front()->enabled(); }

    /// Rests the plug on each socket in turn, and lets go on the last.
    void carry(int number, const std::vector<int>& sockets) {
        down(cable(number));
        for (const int stop : sockets) {
            slide({socket(stop)}, 0.2);
            wait(0.3);
        }
        up();
    }
};

TEST_F(Speaker, APlugGoesIntoTheSocketThatItIsReleasedOn) {
    carry(1, {1, 5});
    wait(0.3);
    EXPECT_FALSE(socket(1).Booked);
    EXPECT_EQ(cable(1).CollisionInt, 5);
    EXPECT_EQ(Vec2{socket(5).pluggedLead->points.at(0)}, cable(1).leadRoot);
}

// A finger holds a plug by its body, below the pin, and so rests a little below where the pin ends up.
TEST_F(Speaker, APlugHeldByItsBodyGoesInWhenTheFingerRestsOnTheSocket) {
    down(atWorld(Vec2{cable(1).object().position()}) + Vec2{0, -100});
    slide({socket(3)}, 0.2);
    wait(0.4);
    up();
    wait(0.3);
    EXPECT_TRUE(socket(3).Booked);
    EXPECT_EQ(cable(1).CollisionInt, 3);
}

TEST_F(Speaker, ATapOnAPlugThatIsSlidingInLeavesItThere) {
    carry(1, {2});
    tap(socket(2));
    wait(0.5);
    EXPECT_LT(distance(cable(1).object().position(), socket(2).object().position()), 0.01f);
}

TEST_F(Speaker, PullingAPlugStopsTheMusicAndAWrongOrderDrumsWrongly) {
    ASSERT_EQ(play(), PlayResult::Won);
    for (const int number : {1, 2}) {
        tap(socket(number));
        EXPECT_FALSE(plays());
        wait(0.5);
    }
    for (const int number : {1, 2}) {
        carry(number, {3 - number});
        wait(0.3);
    }
    EXPECT_FALSE(plays());
    EXPECT_EQ(record.sounds("shell/dram"), 1);
    EXPECT_EQ(record.sounds("shell/dram_wrong"), 1);
}

} // namespace
} // namespace fb::speaker
