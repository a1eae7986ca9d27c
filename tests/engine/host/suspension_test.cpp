/*
 * Checks what the game notices when the application goes to the background or a cover suspends it.
 * Counter stands for the game, since it moves only when its update runs, while pauses records each
 * change that the lifecycle announces. The tests drive the frames by hand and compare the two.
 */
#include "engine/engine_test.hpp"
#include "engine/input/feed.hpp"
#include "engine/input/input.hpp"

namespace fb {
namespace {

using testing::ElementsAre;

struct Counter : Component {
    int steps = 0;
    int releases = 0;
    void update() override {
        ++steps;
        releases += input::released();
    }
};

class Suspension : public EngineTest {
protected:
    Suspension() {
        lifecycle::pauseChanged->subscribe(counter, [this](bool paused) { pauses.push_back(paused); });
    }

    Counter& counter = scene().addChild("Game").add<Counter>();
    Object& cover = scene().addChild("Advertisement");
    std::vector<bool> pauses;
};

TEST_F(Suspension, StopsTheGameButNotRealTimeOrDrawing) {
    int beats = 0;
    lifecycle::hostFrame->subscribe(counter, [&] { ++beats; });
    lifecycle::suspendUnder(cover);
    bool drawn = false;
    // A single frame of two seconds: the host beat and real time go on, while game time and
    // Counter stay at zero.
    application().frame(2, [&] { drawn = true; });
    EXPECT_TRUE(drawn);
    EXPECT_EQ(beats, 1);
    EXPECT_EQ(counter.steps, 0);
    EXPECT_EQ(clock::now(), 0);
    EXPECT_EQ(clock::realNow(), 2);

    cover.destroy();
    frames();
    EXPECT_EQ(counter.steps, 1);
    EXPECT_THAT(pauses, ElementsAre(true, false));
}

TEST_F(Suspension, TheGameSeesAHeldFingerLifted) {
    input::feed::fingerDown(0, {100, 100});
    frames();
    application().setBackground(true);
    application().setBackground(false);
    frames();
    EXPECT_EQ(counter.releases, 1);

    input::feed::fingerDown(0, {100, 100});
    frames();
    lifecycle::suspendUnder(cover);
    frames(5);
    // Releases are counted only inside update, so this second one means that the game still got an
    // update with the lift in it although the cover was up.
    EXPECT_EQ(counter.releases, 2);
    EXPECT_THAT(pauses, ElementsAre(true, false, true));
}

TEST_F(Suspension, AVisitToTheBackgroundUnderACoverDoesNotResumeTheGame) {
    lifecycle::suspendUnder(cover);
    frames();
    application().setBackground(true);
    application().setBackground(false);
    frames();
    // One entry alone: no second pause on leaving and no resume on return, because the cover still
    // stands.
    EXPECT_THAT(pauses, ElementsAre(true));
}

} // namespace
} // namespace fb
