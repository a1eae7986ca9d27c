#include "engine/animation/animation.hpp"
#include "engine/engine_test.hpp"
#include "engine/input/feed.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"

namespace fb {
namespace {

using testing::ElementsAre;
using Story = std::vector<std::string>;

/// Notes each stage of the frame that reaches it.
struct Witness : Component, PressHandler, physics::ContactListener<Collider2D, Vec2> {
    explicit Witness(Story& story) : story(story) {}

    void note(const char* stage) { story.push_back(stage); }
    void noteAnimator() { note("animator"); }
    Routine noteAfter(Wait wait, const char* stage) {
        co_await wait;
        note(stage);
    }
    Routine loadAfter(Wait wait, std::string scene) {
        co_await wait;
        scenes::load(scene);
    }

    void start() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void onTriggerEnter(Collider2D&) override { note("contact"); }
    void onPointerDown(const PointerEvent&) override { note("pointer"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDestroy() override { note("destroy"); }

    Story& story;
};

struct FrameTest : EngineTest {
    ~FrameTest() override { app.reset(); }

    Story story;
};

TEST_F(FrameTest, ItsStagesComeInOrder) {
    constexpr float instant = 0.001f;
    scenes::define("Other", [this](Object&) { story.push_back("load"); });
    Object& box = addBox(addCanvas(scene(), "Canvas"), "Box", fillParent());
    Witness& witness = box.add<Witness>(story);
    addBody2D(addCircleCollider(box, 1).object(), {});
    addCircleCollider(scene().addChild("Zone", box.position()), 1, {.trigger = true});

    // Asked for back to front, so that the order of asking cannot pass for the frame's.
    // The load is asked for once the pointer has been dealt with: a press that lands while a scene is on its way is
    // refused, and the witness would not hear of it.
    witness.run(witness.loadAfter(nextFrame(), "Other"));
    witness.run(witness.noteAfter(endOfFrame(), "end of frame"));
    Animator& animator = box.add<Animator>();
    animator.onTrigger("Go", Clip().lasting(1).event(instant, witness, &Witness::noteAnimator)).setTrigger("Go");
    tween::moveX(scene().addChild("Mover"), 1, instant).onComplete([this] { story.push_back("tween"); });
    witness.run(witness.noteAfter(nextFrame(), "routine"));
    input::feed::fingerDown(0, {540, 960});
    witness.run(witness.noteAfter(physicsStep(), "after physics"));

    application().frame(0.03, [this] { story.push_back("draw"); });
    EXPECT_THAT(story, ElementsAre("start", "fixed", "contact", "after physics", "pointer", "update", "routine",
                                   "tween", "animator", "late", "draw", "end of frame", "destroy", "load"));
}

TEST_F(FrameTest, AStallIsClampedForTheGameButNotForRealTime) {
    scene().addChild("Witness").add<Witness>(story);
    clock::setTimeScale(0.5f);
    application().frame(10);
    EXPECT_NEAR(clock::now(), clock::longestDelta / 2, 1e-6);
    EXPECT_NEAR(clock::realNow(), 10, 1e-6);
    EXPECT_THAT(story, ElementsAre("start", "fixed", "fixed", "update", "late"));
}

} // namespace
} // namespace fb
