/*
 * Checks when routines resume, what ends them, and which faults are reported for routines that are
 * run or written in a risky way. Teller's routines add letters to a story, so the text shows which
 * steps ran and in what order; a '!' mostly marks a step that must not be reached. A routine
 * starts at once when it is given to run, goes on to its first wait, and then continues as frames
 * pass. Delayed and repeating calls belong to a component too, but they outlast the deactivation
 * that ends its routines.
 */
#include "engine/engine_test.hpp"

namespace fb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

struct Teller : Component {
    Routine say(char letter, Wait wait) {
        co_await wait;
        story += letter;
    }
    // Waits for a child in both ways: awaited directly, on the same task, and started as a task of
    // its own that is then awaited.
    Routine nested() {
        story += '<';
        co_await say('a', seconds(0.1f));
        co_await run(say('b', seconds(0.1f)));
        story += '>';
    }
    Routine hideSelf() {
        // Deactivation ends this very routine, yet the body runs on to its next co_await. So 'h'
        // is written and '!' is not, even though the object is active again at once.
        object().setActive(false);
        object().setActive(true);
        story += 'h';
        co_await nextFrame();
        story += '!';
    }
    Routine fail() {
        co_await nextFrame();
        throw std::runtime_error("failed");
    }
    Routine outliveFailure() {
        // The exception comes out of this co_await, so the line below it is skipped.
        co_await fail();
        story += '!';
    }
    Routine stopSelf() {
        co_await nextFrame();
        stopRoutines();
        story += 's';
        co_await nextFrame();
        story += '!';
    }
    void tick() { story += 't'; }

    std::string story;
};

/// Ways to write a routine that can outlive what it works on, and their sound forms.
Routine slideBare(Object& object) {
    co_await nextFrame();
    object.setPosition({1, 0, 0});
}
Routine slidePointer(Object* object) {
    co_await nextFrame();
    object->setPosition({1, 0, 0});
}
Routine slideHandle(Ref<Object> object) {
    co_await nextFrame();
    if (object) object->setPosition({1, 0, 0});
}
/// The first argument of a free routine cannot be told apart from a method's object, so a component there counts as
/// the routine's owner.
Routine tellOf(Teller& teller) {
    co_await nextFrame();
    teller.story += 'o';
}

struct Follower : Component {
    Routine follow(Teller& leader) {
        co_await nextFrame();
        leader.story += 'f';
    }
    // Awaiting another component's routine directly runs it on this component's task, which is
    // reported. awaitOthersTask starts it on its owner's task instead.
    Routine awaitOthers(Ref<Teller> other) { co_await other->say('x', nextFrame()); }
    Routine awaitOthersTask(Ref<Teller> other) {
        co_await other->run(other->say('y', nextFrame()));
        other->story += '.';
    }
};

struct RoutineTest : EngineTest {
    Teller& teller = scene().addChild("teller").add<Teller>();
};

// All three are due between frame 30, at 0.5 s, and frame 31, at about 0.517 s, so they resume in
// the same frame. 'a' and 'b' are due at the same time and keep the order of asking; 'c' was asked
// for first but is due last.
TEST_F(RoutineTest, WaitsResumeByDueTimeThenInOrder) {
    teller.run(teller.say('c', seconds(0.5015f)));
    teller.run(teller.say('a', seconds(0.501f)));
    teller.after(0.501f, [this] { teller.story += 'b'; });
    wait(0.5);
    EXPECT_EQ(teller.story, "");
    frames();
    EXPECT_EQ(teller.story, "abc");
}

TEST_F(RoutineTest, AParentResumesInTheFrameInWhichItsChildEnds) {
    teller.run(teller.nested());
    EXPECT_EQ(teller.story, "<");
    // Each wait of 0.1 s takes 6 frames, so 'b' is due in frame 12. The closing '>' must come in
    // that same frame, with no frame lost between child and parent.
    frames(11);
    EXPECT_EQ(teller.story, "<a");
    frames();
    EXPECT_EQ(teller.story, "<ab>");
}

TEST_F(RoutineTest, OnlyGameTimeStopsAtTimeScaleZero) {
    clock::setTimeScale(0);
    teller.run(teller.say('g', seconds(0.1f)));
    teller.run(teller.say('p', physicsStep()));
    teller.run(teller.say('r', realSeconds(0.1f)));
    teller.run(teller.say('e', endOfFrame()));
    teller.run(teller.say('f', nextFrame()));
    wait(1);
    // The frame's own stages and real time go on at time scale 0, while game time and the physics
    // steps that depend on it stand still.
    EXPECT_EQ(teller.story, "fer");
    clock::setTimeScale(1);
    wait(0.1);
    EXPECT_EQ(teller.story, "ferpg");
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButNotDelayedCalls) {
    const TaskHandle routine = teller.run(teller.say('!', seconds(0.1f)));
    teller.after(0.1f, &Teller::tick);
    teller.after("cancelled", 0.1f, &Teller::tick);
    teller.cancelCalls("cancelled");
    teller.run(teller.hideSelf());
    // hideSelf has switched the object off and on, which ended this older routine as well. The
    // delayed call survives, hence the 't' in the story.
    EXPECT_FALSE(routine.running());
    wait(1);
    EXPECT_EQ(teller.story, "ht");
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsToItsNextWait) {
    teller.run(teller.stopSelf());
    // Due in the same frame in which stopSelf stops the routines, so it must be ended before its
    // turn comes. The delayed call is not a routine and still runs.
    teller.run(teller.say('!', nextFrame()));
    teller.after(0.1f, &Teller::tick);
    wait(1);
    EXPECT_EQ(teller.story, "st");
}

TEST_F(RoutineTest, ARepeatingCallKeepsItsPaceAndEndsWithItsOwner) {
    int calls = 0;
    teller.every(0.025f, 0.025f, [&] { ++calls; });
    wait(1);
    // 0.025 s is one and a half frames. Counting from the due time gives 1 / 0.025 = 40 calls;
    // counting from the frame of the last call would give one every two frames, 30 in all.
    EXPECT_EQ(calls, 40);
    teller.object().destroy();
    wait(1);
    EXPECT_EQ(calls, 40);
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeRoutineAndIsReported) {
    teller.run(teller.outliveFailure());
    frames(2);
    EXPECT_EQ(teller.story, "");
    // The failure passes through two nested routines but is reported once.
    EXPECT_THAT(std::exchange(faults, {}), SizeIs(1));
}

} // namespace
} // namespace fb

namespace fb {
namespace {

TEST_F(RoutineTest, ARoutineRunsOnlyOnItsOwnComponentsTask) {
    Teller& other = scene().addChild("other").add<Teller>();
    Follower& follower = scene().addChild("follower").add<Follower>();
    const auto faultsOf = [this](const auto& start) {
        // Each start is judged alone: old faults are cleared first, and the wait lets the routine
        // finish before its faults are taken.
        faults.clear();
        start();
        wait(0.1);
        return std::exchange(faults, {});
    };
    EXPECT_THAT(faultsOf([&] { teller.run(other.say('!', nextFrame())); }),
                ElementsAre(HasSubstr("A routine of a component on Empty/other runs on a task of Empty/teller")));
    EXPECT_THAT(faultsOf([&] { follower.run(follower.awaitOthers(other)); }),
                ElementsAre(HasSubstr("on Empty/other runs on a task of Empty/follower")));
    EXPECT_THAT(faultsOf([&] { teller.run(tellOf(other)); }), SizeIs(1));

    // The sound forms: a component's own routine, and another's started on its own task and awaited by handle.
    EXPECT_THAT(faultsOf([&] { teller.run(tellOf(teller)); }), SizeIs(0));
    EXPECT_THAT(faultsOf([&] { follower.run(follower.awaitOthersTask(other)); }), SizeIs(0));
    // The reported routines were still carried out: '!', 'x' and the first 'o' come from them, 'y'
    // and '.' from the sound form.
    EXPECT_EQ(other.story, "!xoy.");
    EXPECT_EQ(teller.story, "o");
}

TEST_F(RoutineTest, ARoutineThatHoldsATrackedThingWithoutAHandleIsReported) {
    Object& target = scene().addChild("target");
    Follower& follower = scene().addChild("follower").add<Follower>();
    struct Case {
        const char* name;
        // The routine is made only when its turn comes, so its fault falls under its own case
        // name.
        std::function<Routine()> make;
        bool reported;
    };
    const Case cases[] = {
        {"an object by reference", [&] { return slideBare(target); }, true},
        {"an object by pointer", [&] { return slidePointer(&target); }, true},
        {"a component by reference to a method", [&] { return follower.follow(teller); }, true},
        {"an object by handle", [&] { return slideHandle(target); }, false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        follower.run(entry.make());
        // The faults are taken before any frame has run, so the report has to come when the
        // routine is started, not when it resumes.
        EXPECT_THAT(std::exchange(faults, {}), SizeIs(entry.reported ? 1 : 0));
        wait(0.1);
    }
    EXPECT_EQ(teller.story, "f");
}

} // namespace
} // namespace fb
