/*
 * Presses, drags and lifts one finger over colliders and compares the exact order of the touch
 * events that they report. listen ties the events of an object to the shared story, and told
 * empties that story, so an expectation covers just what came since the last call.
 */
#include "engine/input/finger_test.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/ui/ui.hpp"

namespace fb {
namespace {

using testing::ElementsAre;

struct ColliderTouchTest : FingerTest {
    Object& listen(Object& object) {
        const std::string name = object.name();
        auto& events = object.add<TouchEvents>();
        events.entered.subscribe(note(name + " enter"));
        events.down.subscribe(note(name + " down"));
        events.dragged.subscribe(note(name + " drag"));
        events.over.subscribe(note(name + " over"));
        events.up.subscribe(note(name + " up"));
        events.clicked.subscribe(note(name + " click"));
        events.exited.subscribe(note(name + " exit"));
        return object;
    }
    Object& disc(const char* name, Vec2 at) {
        return listen(addCircleCollider(scene().addChild(name, at), 1).object());
    }

    Camera& camera = addCamera(scene());
};

TEST_F(ColliderTouchTest, TheDragAndTheReleaseStayWithWhatWasPressed) {
    Object& first = disc("a", {0, 0});
    disc("b", {3, 0});
    down(middle);
    EXPECT_THAT(told(), ElementsAre("a enter", "a down", "a drag", "a over"));
    // The 300 pixels end inside b, which spans x 2 to 4. Hovering passes to b, while the drag
    // stays with a.
    move(middle + Vec2{300, 0});
    EXPECT_THAT(told(), ElementsAre("a exit", "b enter", "a drag", "b over"));
    first.setActive(false);
    // Even when hidden, a hears the release, and nobody is told of a click.
    up();
    frames(3);
    EXPECT_THAT(told(), ElementsAre("a up", "b exit"));
}

TEST_F(ColliderTouchTest, TheFrontmostListenerIsToldAfterTheInterfaceAndThroughIt) {
    // The discs earlier and top tie in depth and the later one wins, even flattened to no
    // thickness. The one behind is farther off, and deaf is nearest but has no listener, so the
    // touch passes through it.
    disc("earlier", {0, 0});
    disc("top", {0, 0}).setScale(Vec3{1, 1, 0});
    disc("behind", {0, 0}).setPosition(Vec3{0, 0, 1});
    addCircleCollider(scene().addChild("deaf", Vec3{0, 0, -1}), 1);
    addButton(addCanvas(scene(), "Canvas"), "Button", fillParent()).onClick(note("button"));
    down(middle);
    told();
    up();
    EXPECT_THAT(told(), ElementsAre("button", "top up", "top click", "top exit"));
}

TEST_F(ColliderTouchTest, TheNearestSolidIsTouchedThroughAPerspectiveCamera) {
    camera.orthographic = false;
    listen(addSphereCollider(scene().addChild("far", Vec3{4, 0, 10}), 1).object());
    listen(addSphereCollider(scene().addChild("near", Vec3{2, 0, 0}), 0.2f).object());
    // Seen from ten units before the origin, both spheres lie on one line: x 2 at z 0 becomes x 4
    // at z 10.
    down(camera.worldToScreen(Vec3{2, 0, 0}));
    EXPECT_THAT(told(), ElementsAre("near enter", "near down", "near drag", "near over"));
}

TEST_F(ColliderTouchTest, ACoverEndsThePressWithoutAClick) {
    disc("a", {0, 0});
    down(middle);
    told();
    Object& cover = scene().addChild("Cover");
    lifecycle::suspendUnder(cover);
    frames();
    // The finger really lifts while the cover stands, yet a hears one up and one exit in all.
    up();
    cover.setActive(false);
    frames();
    EXPECT_THAT(told(), ElementsAre("a up", "a exit"));
}

} // namespace
} // namespace fb
