/*
 * Checks the easings and curves by value, and the tweens by moving a box through scene time. A
 * tween does nothing until a frame runs, except that from() applies at once, so most tests start
 * some, call wait() or frames(), and look at the box. Callbacks write into a shared list of notes,
 * which shows both whether and in what order they ran. Many halfway values contain 0.75, the share
 * that the default easing has covered after half its time.
 */
#include "engine/engine_test.hpp"
#include "engine/tween/tween.hpp"

namespace fb {
namespace {

using testing::ElementsAre;

// A component with nothing but a color getter and setter, which is enough for tween::fade to work
// on it.
struct Lamp : Component {
    Color color() const { return tint; }
    void setColor(Color value) { tint = value; }

    // Signals when the tween is over in any way: the kill test relies on a killed tween resuming
    // the routine too.
    Routine fadeAndSignal() {
        co_await tween::fade(*this, 0, 1);
        signalled = true;
    }

    Color tint;
    bool signalled = false;
};

struct TweenTest : EngineTest {
    // The action keeps its own copy of the text but points back to the fixture.
    Action note(std::string text) {
        return [this, text = std::move(text)] { notes.push_back(text); };
    }
    float x() const { return box->position().x; }

    Ref<Object> box = scene().addChild("Box");
    std::vector<std::string> notes;
};

TEST(Ease, EveryEasingRunsFromZeroToOneWithoutALeap) {
    // Walks the enum by number, so an easing placed after InOutBounce isn't covered by the loop.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (float time = 0; time < 1; time += 0.001f) {
            ASSERT_NEAR(eased(ease, time + 0.001f), eased(ease, time), 0.05f) << index << " at " << time;
        }
    }
    EXPECT_FLOAT_EQ(eased(Ease::InCubic, 0.5f), 0.125f);
    // OutBack overshoots: at 0.58 it is at its peak, a tenth past the end.
    EXPECT_NEAR(eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
    // The lowest point between the first two bounces.
    EXPECT_NEAR(eased(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 0.001f);
    EXPECT_EQ(eased(Ease::Flash, 0.3f), 0.3f);
}

TEST(Curve, PassesThroughItsKeysWithoutSwingingBeyondThem) {
    const Curve curve{{0, 0}, {0.1f, 1}, {0.9f, 1.1f}, {1, 0}};
    EXPECT_FLOAT_EQ(curve.evaluate(0.1f), 1);
    // Goes beyond the first and last key on both sides. 0.55 give or take 0.55 is the range from
    // the lowest key, 0, to the highest, 1.1.
    for (float time = -1; time < 2; time += 0.01f)
        ASSERT_THAT(curve.evaluate(time), testing::FloatNear(0.55f, 0.5501f));
    EXPECT_FLOAT_EQ(Curve::linear().evaluate(0.25f), 0.25f);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    tween::moveX(box, 0.1f, 1).delay(0.5f).onComplete(note("done"));
    wait(0.4);
    // Moved during the delay, so the tween has to start from 100.1 and not from where the box
    // stood when it was made.
    box->setPosition(Vec2{100.1f, 7});
    wait(0.6);
    // Halfway through, 75 of the 100 units are covered: 100.1 - 75 = 25.1.
    EXPECT_NEAR(x(), 25.1f, 0.01f);
    wait(0.5);
    // The end is the given value itself, without the rounding of a sum. The y set during the delay
    // is left alone.
    EXPECT_EQ(box->position(), Vec3(0.1f, 7, 0));
    wait(1);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, TheLaterOfTwoWinsAndBothCompleteInOrder) {
    tween::moveX(box, 1, 0).onComplete(note("first"));
    tween::moveX(box, 2, 0).onComplete(note("second"));
    // Even a tween of no duration waits for the next frame.
    EXPECT_EQ(x(), 0);
    frames();
    EXPECT_EQ(x(), 2);
    EXPECT_THAT(notes, ElementsAre("first", "second"));
}

TEST_F(TweenTest, LapsRestartReturnOrAddUp) {
    struct Case {
        Loop loop;
        float inSecondLap, atEnd;
    };
    // A quarter into the second lap the tween has covered 1 of 4: counted from 0, back from 4, or
    // on from 4.
    for (const Case& expected : {Case{Loop::Restart, 1, 4}, {Loop::Yoyo, 3, 0}, {Loop::Incremental, 5, 8}}) {
        box->setPosition(Vec2{0});
        tween::moveX(box, 4, 1).ease(Ease::Linear).loops(2, expected.loop);
        wait(1.25);
        EXPECT_NEAR(x(), expected.inSecondLap, 1e-3f);
        wait(1);
        EXPECT_EQ(x(), expected.atEnd);
    }
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    clock::setTimeScale(0);
    tween::moveX(box, 1, 0.1f);
    tween::moveY(box, 1, 0.1f).unscaled();
    wait(0.2);
    EXPECT_EQ(box->position(), Vec3(0, 1, 0));
}

TEST_F(TweenTest, EndsQuietlyWithItsTargetOrItsOwner) {
    Object& other = scene().addChild("Other");
    // Three ties to the same object: as the owner, as the target and as the object of a delayed
    // call.
    tween::moveX(box, 1, 1).owner(other).onComplete(note("owned"));
    tween::scale(other, 2, 1).onComplete(note("targeted"));
    tween::call(other, 1, note("called"));
    other.destroy(0.5f);
    wait(2);
    EXPECT_THAT(notes, testing::IsEmpty());
    // The box stays where it was when the owner went, instead of jumping to the end.
    EXPECT_LT(x(), 0.9f);
    // An empty target gives a tween that isn't active but still takes further settings.
    EXPECT_FALSE(tween::scale(Ref<Object>(), 2, 1).from(0).active());
}

TEST_F(TweenTest, KillingReachesWaitingTweensAndSequencesAndReleasesAWaiter) {
    Lamp& lamp = box->add<Lamp>();
    lamp.run(lamp.fadeAndSignal());
    const Tween delayed = tween::moveX(box, 1, 1).delay(1).onComplete(note("delayed"));
    // The sequence belongs to the scene, yet killing the box below must end it, because its part
    // moves the box.
    tween::sequence(scene()).append(tween::moveY(box, 1, 1)).call(note("sequence"));
    wait(0.5);
    // Ends the tweens of this component and leaves those of its object running.
    tween::killOnly(lamp);
    // Gives the waiting routine a frame to resume in.
    frames();
    EXPECT_TRUE(lamp.signalled);
    EXPECT_NEAR(lamp.tint.a, 0.25f, 1e-3f);
    EXPECT_TRUE(delayed.active());

    tween::kill(box);
    wait(3);
    EXPECT_THAT(notes, testing::IsEmpty());
    EXPECT_EQ(x(), 0);
}

TEST_F(TweenTest, TurnsTheShortWayOrTheFullWayAndEndsOnTheGivenAngle) {
    // -267 is the same direction as 93, so the short way leads up through 46.5. The angle at the
    // end still reads -267, as given.
    tween::localRotate(box, -267, 1).ease(Ease::Linear);
    wait(0.5);
    EXPECT_NEAR(box->angle(), 46.5f, 0.01f);
    wait(0.5);
    EXPECT_EQ(box->localAngle(), -267);

    box->setLocalAngle(0);
    tween::rotate(box, 900, 1, Turn::Full).ease(Curve::linear());
    wait(0.5);
    EXPECT_NEAR(box->localAngle(), 450, 0.01f);
}

TEST_F(TweenTest, FromAppliesAtOnceAndACompletedTweenCanRestart) {
    const Tween pop = tween::scale(box, 2, 0.2f).from(0).delay(0.1f).onComplete(note("done"));
    EXPECT_EQ(box->scale(), Vec3(0));
    wait(1);
    // The handle outlives the completion, and restarting puts the scale back to 0 at once, before
    // the delay.
    pop.restart();
    EXPECT_EQ(box->scale(), Vec3(0));
    wait(1);
    EXPECT_EQ(box->scale(), Vec3(2));
    EXPECT_THAT(notes, ElementsAre("done", "done"));
}

TEST_F(TweenTest, ASequenceRunsItsPartsInOrderOnEveryLap) {
    // One lap takes 2.5 seconds: x to 2 in the first second with y beside it for half of that, a
    // pause until 1.5, then x to 4.
    tween::sequence(box)
        .call(note("begin"))
        .append(tween::moveX(box, 2, 1))
        .join(tween::moveY(box, 2, 0.5f))
        .interval(0.5f)
        .append(tween::moveX(box, 4, 1).ease(Ease::Linear).onComplete(note("moved")))
        .loops(2)
        .onComplete(note("end"));
    wait(2);
    EXPECT_NEAR(x(), 3, 1e-3f);
    wait(0.75);
    // 0.25 seconds into the second lap, y has started again from 0 and is halfway through its
    // time: 0.75 of 2.
    EXPECT_NEAR(box->position().y, 1.5f, 1e-3f);
    wait(2.25);
    EXPECT_EQ(box->position(), Vec3(4, 2, 0));
    // Calls and parts report on every lap, the sequence itself once at the end.
    EXPECT_THAT(notes, ElementsAre("begin", "moved", "begin", "moved", "end"));
}

TEST_F(TweenTest, AYoyoSequenceComesBackToItsStart) {
    tween::sequence(box).append(tween::moveX(box, 2, 0.3f)).append(tween::moveX(box, 5, 0.3f)).loops(2, Loop::Yoyo);
    // A lap takes 0.6 seconds, so this is halfway back, at the seam between the two parts.
    wait(0.9);
    EXPECT_NEAR(x(), 2, 1e-3f);
    wait(0.5);
    EXPECT_EQ(x(), 0);
}

TEST_F(TweenTest, PunchesAndShakesMoveAndReturnWithoutTouchingTheDice) {
    // A copy of the shared generator. If a shake drew from dice(), the next numbers of the two
    // would differ at the end.
    Random untouched = dice();
    tween::punchScale(box, -0.2f, 0.3f, {.vibrato = 1});
    tween::shakePosition(box, 0.3f);
    wait(0.1);
    EXPECT_NEAR(box->scale().x, 0.8f, 0.01f);
    EXPECT_GT(length(box->position()), 0.1f);
    wait(0.2);
    EXPECT_EQ(box->scale(), Vec3(1));
    EXPECT_EQ(box->position(), Vec3(0));
    EXPECT_EQ(dice().bits(), untouched.bits());
}

TEST_F(TweenTest, JumpsArcAndPathsKeepASteadySpeed) {
    tween::jump(box, {4, 0, 0}, 1, {.height = 2});
    wait(0.5);
    EXPECT_NEAR(distance(box->position(), Vec3(2, 2, 0)), 0, 1e-3f);
    wait(0.5);

    tween::path(box, {{4, 1, 0}, {7, 1, 0}}, 1, {.smooth = false}).ease(Ease::Linear);
    wait(0.5);
    // The path is 1 up and 3 across, 4 in all. Half of that is 1 up and 1 across; going by points
    // would still be at the corner.
    EXPECT_NEAR(distance(box->position(), Vec3(5, 1, 0)), 0, 1e-3f);
}

TEST_F(TweenTest, ACallbackThatThrowsIsReportedAndTheOthersGoOn) {
    int shown = 0;
    tween::call(box, 0, [] { throw std::runtime_error("oops"); });
    tween::value(box, 0, 10, 0, [&](int value) { shown = value; });
    frames();
    EXPECT_EQ(shown, 10);
    // The exchange also empties the list, so the expected fault doesn't stay behind in the
    // fixture.
    EXPECT_EQ(std::exchange(faults, {}).size(), 1u);
}

} // namespace
} // namespace fb
