/*
 * Checks where canvas elements appear on a screen of 1080 by 1920 in the camera, overlay and world
 * modes. Each test places an element, changes the mode, the camera or the orientation, and
 * compares positions on the screen after a frame where one is needed. Taps go through the same
 * transforms, so they show that input and picture agree.
 */
#include "engine/ui/screen_change.hpp"
#include "engine/ui/ui_test.hpp"

namespace fb {
namespace {

using CanvasTest = UiTest;

TEST_F(CanvasTest, AnElementHasTheSamePlaceOnScreenInEveryMode) {
    const CameraOptions cameras[] = {{.size = 5, .at = {3, 1, -10}}, {.angles = {30, 20, 0}, .fieldOfView = 50}};
    for (const CameraOptions& options : cameras) {
        Camera& camera = addCamera(scene(), options);
        Canvas& half = addCanvas(scene(), "Half", {.referenceSize = {540, 960}});
        Object& corner = button(half, "corner", {{50, -50}, {40, 40}, anchor::topLeft}).object();
        // Mirrored in x and flat in z: the rectangle must stay the same, and turning a screen
        // point into a local one must cope with a scale of 0.
        corner.setScale(Vec3{-1, 1, 0});
        for (const CanvasMode mode : {CanvasMode::Camera, CanvasMode::Overlay, CanvasMode::World}) {
            half.setMode(mode);
            // The reference is half the screen, so all doubles: the centre lies at (100, 1820) and
            // the size is 80.
            EXPECT_THAT(ui::screenRect(corner).min, IsNear(Vec2(60, 1780)));
            EXPECT_THAT(ui::screenToLocal(corner, {120, 1830}), IsNear(Vec2(-10, 5)));
            tap({135, 1785});
            // Just past the right edge at 140, so only the first tap counts.
            tap({145, 1785});
            EXPECT_THAT(told(), ElementsAre("corner"));
        }
        half.object().destroy();
        camera.object().destroy();
        // The next corner lands where this one was, and a finger is let at it once the screen has settled.
        wait(ui::settleSeconds);
    }
}

TEST_F(CanvasTest, ACameraShakeShowsOnlyInWorldMode) {
    Camera& camera = addCamera(scene());
    canvas.setMode(CanvasMode::Camera);
    Object& box = addBox(canvas, "Box", {.at = {100, 0}});
    EXPECT_THAT(box.position(), IsNear(Vec2(1, 0)));
    camera.object().moveBy(Vec2{2, 0});
    frames();
    // In camera mode the canvas went along with the camera, and the box is still 100 right of the
    // middle.
    EXPECT_THAT(ui::screenPosition(box), IsNear(Vec2(640, 960)));
    canvas.setMode(CanvasMode::World);
    camera.object().moveBy(Vec2{2, 0});
    frames();
    // Now the canvas stays in the world, and moving the camera by 2 shifts the box 200 to the
    // left.
    EXPECT_THAT(ui::screenPosition(box), IsNear(Vec2(440, 960)));
}

TEST_F(CanvasTest, ABuilderAlreadySeesWorldPositions) {
    Vec3 seen{0};
    scenes::define("Other", [&](Object& root) {
        addCamera(root);
        // Read inside the builder, before any frame has run. The top is 960 above the middle, at
        // 100 to one world unit.
        seen = addBox(addCanvas(root, "Hud", {.mode = CanvasMode::Camera}), "Top", {.anchor = anchor::top}).position();
    });
    scenes::load("Other");
    frames();
    EXPECT_THAT(seen, IsNear(Vec2(0, 9.6f)));
}

TEST_F(CanvasTest, ItTurnsWithTheScreenAndKeepsItsScale) {
    Object& box = addBox(canvas, "Box", {{-100, -100}, {100, 100}, anchor::topRight});
    screen::setOrientation(screen::Orientation::Landscape);
    frames();
    // The corner is now at (1920, 1080), and 100 in from it is still 100.
    EXPECT_EQ(ui::screenRect(box), Rect::around({1820, 980}, {100, 100}));
}

} // namespace
} // namespace fb
