/*
 * Puts a simulated finger on a canvas and checks who hears of it, in what order, and when a press
 * becomes a click. Handlers note names in a shared log, and told() empties that log as it returns
 * it, so an expectation covers just the steps since the last one. Most points are offsets from
 * middle, where the elements under test are centred.
 */
#include "engine/ui/ui_test.hpp"

namespace fb {
namespace {

struct PointerTest : UiTest {
    PointerEvents& listen(Object& object) {
        auto& events = object.add<PointerEvents>();
        events.entered.subscribe(note("enter"));
        events.down.subscribe(note("down"));
        events.dragBegan.subscribe(note("begin"));
        events.dragged.subscribe(note("drag"));
        events.up.subscribe(note("up"));
        events.clicked.subscribe(note("click"));
        events.dragEnded.subscribe(note("end"));
        events.exited.subscribe(note("exit"));
        return events;
    }
};

TEST_F(PointerTest, EventsRiseToAnAncestorInOrderAndNameWhatWasPressed) {
    Object& tray = addBox(canvas, "Tray", {});
    // Nothing listens on the piece itself. It takes the touch and the tray's handlers run, so
    // pressed names the child and not the listener.
    Object& piece = addBlocker(tray, "Piece", colors::white, {.size = {200, 200}}).object();
    Ref<Object> pressed;
    listen(tray).down.subscribe([&](const PointerEvent& event) { pressed = event.pressed; });

    down(middle);
    // A move of 5 is too short to begin a drag. The move to 30 begins one and reports its first
    // step at once.
    move(middle + Vec2{5, 0});
    EXPECT_THAT(told(), ElementsAre("enter", "down"));
    EXPECT_EQ(pressed.get(), &piece);
    move(middle + Vec2{30, 0});
    EXPECT_THAT(told(), ElementsAre("begin", "drag"));
    frames(3);
    // The finger is 30 from the centre of a piece that reaches 100, so it lifts over what it
    // pressed and still clicks, drag or not.
    up();
    EXPECT_THAT(told(), ElementsAre("up", "click", "end", "exit"));

    down(middle);
    // Off the piece the tray is exited before the drag begins. It still hears the drag and the
    // lift, but gets no click.
    move({0, 0});
    up();
    EXPECT_THAT(told(), ElementsAre("enter", "down", "exit", "begin", "drag", "up", "end"));
}

TEST_F(PointerTest, TheReleaseReachesAHiddenObjectButNotADestroyedOne) {
    Object& pad = addBox(canvas, "Pad");
    listen(pad);
    down(middle);
    // Hiding brings the exit at once, and the lift is still delivered, without a click.
    pad.setActive(false);
    up();
    EXPECT_THAT(told(), ElementsAre("enter", "down", "exit", "up"));

    pad.setActive(true);
    down(middle);
    pad.destroy();
    frames();
    move({0, 0});
    up();
    EXPECT_THAT(told(), ElementsAre("enter", "down"));
}

TEST_F(PointerTest, ADisabledButtonPassesTheClickOnAndAnUninteractableOneSwallowsIt) {
    // The tile covers the lock that is its parent. onClick adds to the handlers, so the fixture's
    // note comes before "second".
    Button& tile = button(button(canvas, "lock"), "tile").onClick(note("second"));
    tap(middle);
    EXPECT_THAT(told(), ElementsAre("tile", "second"));
    tile.setInteractable(false);
    tap(middle);
    EXPECT_THAT(told(), IsEmpty());
    tile.setEnabled(false);
    tap(middle);
    EXPECT_THAT(told(), ElementsAre("lock"));
    // A direct click() runs the handlers even though the tile is now both disabled and
    // uninteractable.
    tile.click();
    EXPECT_THAT(told(), ElementsAre("tile", "second"));
}

TEST_F(PointerTest, AButtonIsPressedOnlyUnderItsFingerAndACancelClicksNothing) {
    Button& play = button(canvas, "play");
    down(middle);
    EXPECT_TRUE(play.pressed());
    move({0, 0});
    EXPECT_FALSE(play.pressed());
    move(middle);
    EXPECT_TRUE(play.pressed());
    input::feed::cancelFingers();
    frames();
    EXPECT_FALSE(play.pressed());
    EXPECT_THAT(told(), IsEmpty());
}

TEST_F(PointerTest, APressOnEmptySpaceClearsTheSelectionBeforeTheFrameStep) {
    struct Aimer : Component {
        // Counts updates that see a press with nothing selected. Were the selection cleared after
        // the update, the tap at {5, 5} would still find the button selected and aims would stay
        // 0.
        void update() override { aims += input::pressed() && !ui::selected(); }
        int aims = 0;
    };
    const Aimer& aimer = scene().add<Aimer>();
    button(canvas, "play");
    tap(middle);
    EXPECT_EQ(aimer.aims, 0);
    EXPECT_TRUE(ui::pointerOverUi());
    tap({5, 5});
    EXPECT_EQ(aimer.aims, 1);
    EXPECT_FALSE(ui::pointerOverUi());
}

TEST_F(PointerTest, TheTopmostElementTakesTheTouchAcrossCanvases) {
    addCamera(scene());
    // Order 50 does not lift this camera canvas above the others: it comes last in the hits,
    // behind canvas with no order given.
    Canvas& inWorld = addCanvas(scene(), "InWorld", {.mode = CanvasMode::Camera, .order = 50});
    button(inWorld, "world");
    button(addCanvas(canvas, "Nested", {.order = 1}), "nested");
    button(canvas, "first");
    button(canvas, "second");
    addText(canvas, "Label", "decoration", fillParent());

    std::vector<std::string> names;
    for (const Object* hit : ui::raycast(middle)) names.push_back(hit->name());
    EXPECT_THAT(names, ElementsAre("nested", "second", "first", "world"));

    // Nested is a child of this canvas and goes with it, which leaves the button in the world.
    canvas.setEnabled(false);
    tap(middle);
    EXPECT_THAT(told(), ElementsAre("world"));
}

TEST_F(PointerTest, GroupsAndMasksLimitTheFinger) {
    Object& panel = addBox(canvas, "Panel", {.size = {100, 100}});
    auto& group = panel.add<CanvasGroup>(0.f);
    panel.add<Mask>();
    Image& picture = addPlate(panel, "Wide", {.size = {600, 100}}, {});
    picture.object().add<Button>().onClick(note("wide"));

    tap(middle);
    EXPECT_THAT(told(), ElementsAre("wide")) << "invisible, but still there";
    EXPECT_FALSE(ui::visibleRect(picture));
    group.setAlpha(1);
    EXPECT_EQ(ui::visibleRect(picture), Rect::around(middle, {100, 100}));
    // The picture reaches 300 to each side but the mask cuts it at 50, so a point 200 out hits it
    // only once it is no longer maskable.
    EXPECT_FALSE(ui::topmostAt(middle + Vec2{200, 0}));
    picture.setMaskable(false);
    EXPECT_TRUE(ui::topmostAt(middle + Vec2{200, 0}));

    // A group that is not interactable still swallows the tap; without takesTouches the finger is
    // no longer over the UI at all.
    group.interactable = false;
    tap(middle);
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_TRUE(ui::pointerOverUi());
    group.takesTouches = false;
    EXPECT_FALSE(ui::pointerOverUi());
}

TEST_F(PointerTest, ACoverTakesTouchesWhileTheGameIsSuspended) {
    lifecycle::suspendUnder(button(canvas, "close").object());
    tap(middle);
    EXPECT_THAT(told(), ElementsAre("close"));
}

} // namespace
} // namespace fb
