/*
 * Checks the life of objects and components, from waking to destruction, along with handles, the
 * object tree, poses, searches, anchored rectangles and events. Many tests place Probe components,
 * which write their callbacks into the fixture's story; the test then runs frames and compares
 * what told() returns. Because told() also empties the story, each comparison covers only what
 * happened since the last one. The probes hold a reference to the story, so the application that
 * owns them has to end before the fixture's members do.
 */
#include "engine/engine_test.hpp"

namespace fb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The value goes back to 10 at each launch, which ANewLaunchStartsAfresh checks.
PerRun<int> launchesSeen{10};

struct Probe : Component {
    explicit Probe(std::vector<std::string>& story) : story(story) {}
    void note(const char* what) { story.push_back(object().name() + " " + what); }
    void awake() override {
        note("awake");
        // The flag is read on waking, so it has to be set before that. Inside a template's build
        // there is time for it, because waking waits until the build is done.
        if (isDuplicate) object().destroy();
    }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    std::vector<std::string>& story;
    bool isDuplicate = false;
};

struct ObjectTest : EngineTest {
    // The base class would end the application only after story is gone, and the last disable and
    // destroy notes would then be written into a dead vector.
    ~ObjectTest() override { app.reset(); }
    Probe& probe(Object& parent, const char* name) { return parent.addChild(name).add<Probe>(story); }
    std::vector<std::string> told() { return std::exchange(story, {}); }

    std::vector<std::string> story;
};

TEST_F(ObjectTest, TemplateWakesWhenWiredAndStartsLaterInExecutionOrder) {
    Object& made = instantiate({"Made", [this](Object& root) {
                                    probe(root, "a");
                                    // The order -1 puts this probe ahead of "a", which was added
                                    // before it, both in waking and in starting.
                                    probe(root, "first").setExecutionOrder(-1);
                                    probe(root, "disabled").setEnabled(false);
                                    probe(root, "hidden").object().setActive(false);
                                    probe(root, "duplicate").isDuplicate = true;
                                    EXPECT_THAT(story, IsEmpty());
                                }});
    // A disabled component wakes but is not enabled, one on an inactive object does not even wake,
    // and one that destroys its object in awake is not enabled afterwards.
    EXPECT_THAT(told(),
                ElementsAre("first awake", "first enable", "a awake", "a enable", "disabled awake", "duplicate awake"));
    frames(2);
    // The duplicate was never enabled, so it is destroyed without a disable, and it never starts.
    EXPECT_THAT(told(), ElementsAre("first start", "a start", "duplicate destroy"));
    made.child("hidden").setActive(true);
    EXPECT_THAT(told(), ElementsAre("hidden awake", "hidden enable"));
}

TEST_F(ObjectTest, ATemplateWhoseBuildThrowsLeavesNothingThatWakes) {
    const Template broken{"Broken", [this](Object& root) {
                              probe(root, "made");
                              throw std::runtime_error("levels/1.json: the lift has no \"seconds\"");
                          }};
    EXPECT_THROW(instantiate(broken), std::runtime_error);
    frames();
    // A component that never woke is not told of its end either, so not even a destroy may appear.
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_EQ(findObject("Broken"), nullptr);
}

TEST_F(ObjectTest, SceneLoadIsDeferredAndOrdered) {
    probe(scene(), "old");
    probe(scene(), "kept").object().makePersistent();
    scenes::define("Other", [this](Object& root) { probe(root, "new"); });
    scenes::loaded->subscribe([this](const std::string& name) { story.push_back("loaded " + name); });
    frames();
    told();

    scenes::load("Empty");
    // The later of two requests wins, and the part of the name before the slash is left out: the
    // scene entered is "Other", and "Empty" is not loaded again.
    scenes::load("some pack/Other");
    EXPECT_EQ(scenes::activeName(), "Empty");
    frames();
    // "kept" is persistent and takes no part in the change. The old scene is gone before the new
    // one wakes, and loaded is raised before the first start.
    EXPECT_THAT(told(),
                ElementsAre("old disable", "old destroy", "new awake", "new enable", "loaded Other", "new start"));
    EXPECT_EQ(scenes::activeIndex(), 1);

    app.reset();
    // At the end of the application the scene's objects go before the persistent ones.
    EXPECT_THAT(told(), ElementsAre("new disable", "new destroy", "kept disable", "kept destroy"));
}

TEST_F(ObjectTest, AsyncLoadWaitsUntilItMayEnter) {
    scenes::define("Other", [](Object&) {});
    const Ref<scenes::AsyncLoad> load = scenes::loadAsync("Other");
    load->mayEnter = false;
    frames(5);
    EXPECT_EQ(scenes::activeName(), "Empty");
    load->mayEnter = true;
    frames();
    EXPECT_EQ(scenes::activeName(), "Other");
    // The handle empties once the scene is entered, so mayEnter has to be set before that.
    EXPECT_FALSE(load);
}

TEST_F(ObjectTest, HandlesEmptyAtTheEndOfTheFrameAndStayEmpty) {
    const Ref<Object> parent = scene().addChild("parent");
    const Ref<Probe> below = probe(*parent, "below");
    const Ref<Object> rescued = parent->addChild("rescued");
    const Ref<Object> later = scene().addChild("later");
    parent->destroy();
    later->destroy(0.5f);
    // Destruction takes effect at the end of the frame, so a child moved out of its doomed parent
    // before then lives on, while "below" goes with the parent.
    rescued->setParent(scene());
    EXPECT_TRUE(below && below->isDoomed());
    frames();
    // New objects may take over the places just freed. The old handles must stay empty and not
    // point at a newcomer.
    for (int i = 0; i < 10; ++i) probe(scene(), "takes a freed slot");
    EXPECT_FALSE(parent || below);
    EXPECT_TRUE(rescued && later);
    EXPECT_THROW(parent->name(), std::logic_error);
    wait(0.5);
    EXPECT_FALSE(later);
}

TEST_F(ObjectTest, SiblingsDestroyedTogetherLeaveTheOthersInOrder) {
    Object& shelf = scene().addChild("shelf");
    std::vector<Ref<Object>> row;
    row.reserve(6);
    for (int i = 0; i < 6; ++i) row.emplace_back(shelf.addChild(fmt::format("{}", i)));
    Object& nested = row[1]->addChild("nested");
    nested.addChild("deep");
    // Removes 0, 2 and 4 in one frame, so that several gaps close at once. The rest must keep
    // their order, which puts "5" at index 2.
    for (int i = 0; i < 6; i += 2) row[i]->destroy();
    nested.destroy();
    frames();

    std::vector<std::string> left;
    for (const Object* child : shelf.children()) left.push_back(child->name());
    EXPECT_THAT(left, ElementsAre("1", "3", "5"));
    EXPECT_EQ(row[1]->childCount(), 0);
    EXPECT_EQ(row[5]->siblingIndex(), 2);
    EXPECT_EQ(findObject("deep"), nullptr);
}

TEST_F(ObjectTest, AThrowingCallbackIsReportedAndTheFrameGoesOn) {
    struct Thrower : Component {
        // Using an empty handle throws std::logic_error, here out of a callback that the frame has
        // to survive.
        void start() override { Ref<Object>()->destroy(); }
    };
    scene().addChild("thrower").add<Thrower>();
    probe(scene(), "next");
    frames();
    EXPECT_EQ(story.back(), "next start");
    // The fault must be taken out, since the fixture fails any test that leaves one behind.
    EXPECT_THAT(std::exchange(faults, {}), ElementsAre(HasSubstr("Empty/thrower")));
}

TEST_F(ObjectTest, ReparentingKeepsTheChosenPose) {
    Object& turned = scene().addChild("turned", Vec2{3, 0}).setLocalAngle(90).setScale({2, 2, 0});
    Object& thing = scene().addChild("thing", Vec2{3, 4});
    thing.setParent(turned);
    EXPECT_NEAR(distance(thing.position(), {3, 4, 0}), 0, 1e-5);
    // From "turned" to "thing" is (0, 4). Turned back by 90 degrees that is (4, 0), and divided by
    // the scale of 2 it is (2, 0).
    EXPECT_NEAR(distance(thing.localPosition(), {2, 0, 0}), 0, 1e-5);
    EXPECT_NEAR(deltaAngle(thing.angle(), 0), 0, 1e-3);
    // 1 / 2 gives 0.5 in x and y. The parent's z scale is 0 and cannot be divided by, so z stays
    // 1.
    EXPECT_EQ(thing.scale(), Vec3(0.5f, 0.5f, 1));
    thing.setParent(scene(), Keep::LocalPose);
    EXPECT_NEAR(distance(thing.position(), {2, 0, 0}), 0, 1e-5);
    EXPECT_NEAR(distance(toEuler(fromEuler({20, 130, 250})), {20, 130, 250}), 0, 1e-2);
}

TEST_F(ObjectTest, SearchesGoByCreationNotByTheTreeAndSkipTheInactive) {
    Object& shelf = scene().addChild("shelf");
    scene().addChild("coin").setTag("Coin").setActive(false);
    Object& older = scene().addChild("coin").setTag("Coin");
    Object& younger = shelf.addChild("coin").setTag("Coin");
    older.moveToFront();
    // The first coin made is inactive, so the next one made is found, wherever it stands among its
    // siblings.
    EXPECT_EQ(findObject("coin"), &older);
    EXPECT_EQ(findTagged("Coin"), &older);
    EXPECT_THAT(findAllTagged("Coin"), ElementsAre(&older, &younger));
}

TEST_F(ObjectTest, RectanglesFollowTheirAnchors) {
    Object& panel = scene().addChild("panel");
    panel.rect().setSize({400, 200});
    Object& corner = panel.addChild("corner");
    corner.rect().setPlace({.at = {-10.1f, -20}, .size = {50, 50}, .anchor = anchor::topRight});
    Object& inset = panel.addChild("inset");
    inset.rect().setPlace(fillParent(10));

    panel.rect().setSize({800, 600});
    // The panel's top right corner is now at (400, 300), and the offset of (-10.1, -20) leads to
    // (389.9, 280). With the old size it would be (189.9, 80).
    EXPECT_NEAR(distance(corner.position(), {389.9f, 280, 0}), 0, 1e-4);
    EXPECT_EQ(corner.rect().anchoredPosition(), Vec2(-10.1f, -20));
    EXPECT_EQ(inset.rect().size(), Vec2(780, 580));
}

TEST_F(ObjectTest, EventsCallASnapshotAndSkipTheDead) {
    Event<int> event;
    Probe& dies = probe(scene(), "dies");
    Probe& stays = probe(scene(), "stays");
    event.subscribe(dies, &Probe::note, "heard");
    // This removes both subscriptions of "stays" during the first call. The next listener is still
    // called once, from the snapshot, and the second event reaches nobody.
    event.subscribe(stays, [&] { event.unsubscribe(stays); });
    event.subscribe(stays, &Probe::note, "heard");
    dies.object().destroy();
    frames();
    told();
    event(1);
    event(2);
    EXPECT_THAT(told(), ElementsAre("stays heard"));
}

TEST_F(ObjectTest, ListenersMaySubscribeAndEndTheEventWhileItIsRaised) {
    // Held by pointer so that a listener can destroy the event in the middle of its own call.
    auto event = std::make_unique<Event<int>>();
    Probe& listener = probe(scene(), "listener");
    event->subscribe(listener, [&](int value) {
        listener.note(value == 1 ? "first" : "again");
        if (value == 1) event->subscribe(listener, &Probe::note, "late");
    });
    // Only the value 1 raises, subscribes or resets, so the inner call with 2 runs through once
    // and does not recurse.
    event->subscribe(listener, [&](int value) {
        if (value == 1) (*event)(2);
    });
    event->subscribe(listener, [&](int value) {
        if (value == 1) event.reset();
    });
    event->subscribe(listener, &Probe::note, "last");
    told();
    (*event)(1);
    // The inner call reaches the late subscription; the outer one, which began before it, stops at the reset.
    EXPECT_THAT(told(), ElementsAre("listener first", "listener again", "listener last", "listener late"));
    EXPECT_EQ(event, nullptr);
}

TEST_F(ObjectTest, FixedArgumentsComeBeforeTheEventsOwn) {
    Event<int> event;
    Probe& listener = probe(scene(), "listener");
    std::vector<std::string> heard;
    event.subscribe(
        listener, [&](const std::string& fixed, int value) { heard.push_back(fmt::format("{}{}", fixed, value)); },
        std::string("got "));
    event.subscribe(listener, [&](const char* fixed) { heard.emplace_back(fixed); }, "ignored the value");
    event(3);
    EXPECT_THAT(heard, ElementsAre("got 3", "ignored the value"));
}

TEST_F(ObjectTest, SubscriptionsWhileEnabledEndWhenTheOwnerIsDisabled) {
    Event<> event;
    Probe& listener = probe(scene(), "listener");
    event.subscribe(whileEnabled(listener), &Probe::note, "heard");
    event.subscribe(listener, &Probe::note, "always");
    told();
    event();
    listener.setEnabled(false);
    event();
    // The plain subscription is still heard while its owner is disabled; only the one made with
    // whileEnabled has ended.
    EXPECT_THAT(told(), ElementsAre("listener heard", "listener always", "listener disable", "listener always"));

    listener.setEnabled(true);
    event.subscribe(whileEnabled(listener), &Probe::note, "again");
    // Removing by owner takes both kinds of subscription, so the event is left empty.
    event.unsubscribe(listener);
    event();
    EXPECT_TRUE(event.empty());
    EXPECT_THAT(told(), ElementsAre("listener enable"));
}

TEST_F(ObjectTest, ANewLaunchStartsAfresh) {
    ++*launchesSeen;
    clock::setTimeScale(0);
    const auto firstDraw = dice().bits();
    launch();
    EXPECT_EQ(*launchesSeen, 10);
    EXPECT_EQ(clock::timeScale(), 1);
    // Both numbers are the first drawn after a launch, so they are equal only if the dice start
    // over.
    EXPECT_EQ(dice().bits(), firstDraw);
}

} // namespace
} // namespace fb
