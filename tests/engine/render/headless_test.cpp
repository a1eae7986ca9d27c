/*
 * Checks the parts of rendering that need no graphics context: camera conversions, visibility,
 * bounds, trails, brush targets and triangulation. The first five tests run in a scene and use
 * frames() where a result depends on time passing. The others call RenderTarget and triangulate
 * directly and compare areas with exact geometry.
 */
#include "engine/engine_test.hpp"
#include "engine/render/render.hpp"
#include "engine/render/triangulate.hpp"

namespace fb {
namespace {

/// What games observe of drawing. None of these tests has a graphics context.
using Headless = EngineTest;

TEST_F(Headless, TheDesignCameraShowsAHundredPixelsAUnit) {
    EXPECT_EQ(Camera::findMain(), nullptr);
    Camera& camera = addCamera(scene(), {.at = {1, 2, -10}});
    EXPECT_EQ(&Camera::main(), &camera);
    // The point is 100 right of and 200 below the centre (540, 960). At 100 pixels a unit, that is
    // (1, -2) from the camera's (1, 2).
    EXPECT_LT(distance(camera.screenToWorld({640, 760}), Vec2(2, 0)), 1e-4);

    screen::setOrientation(screen::Orientation::Landscape);
    camera.size = 5.4f;
    // Half the landscape width is 960 pixels, or 9.6 units, which added to the camera's x of 1
    // gives 10.6.
    EXPECT_NEAR(camera.screenToWorld({1920, 540}).x, 10.6, 1e-4);

    camera.object().setActive(false);
    EXPECT_THROW(Camera::main(), std::logic_error);
}

TEST_F(Headless, PointsRaysAndThePictureAgreeForATurnedCamera) {
    for (const float fieldOfView : {0.f, 50.f}) {
        const Camera& camera =
            addCamera(scene(), {.at = {1, 6, -9}, .angles = {30, 10, 5}, .fieldOfView = fieldOfView});
        const Vec3 point(2, 1, 0.5f);
        const Vec2 onScreen = camera.worldToScreen(point);
        const Vec4 clip = camera.view().worldToClip * Vec4(point, 1);
        // Clip coordinates divided by w run from -1 to 1, so adding 1 and halving gives the share
        // of the screen. This ties worldToScreen to the matrix used for drawing.
        EXPECT_LT(distance((Vec2(clip) / clip.w + 1.f) / 2.f * screen::size(), onScreen), 0.1);
        EXPECT_LT(distance(camera.screenToWorld(onScreen, point.z), Vec2(point)), 1e-3);
        // A screen point stands for a whole ray. The line above picks its point by z, and this one
        // by the distance from the camera; both must lead back to the start.
        EXPECT_LT(distance(camera.screenToWorldAt(onScreen, camera.distanceTo(point)), point), 1e-3);
    }
}

TEST_F(Headless, ARendererIsToldOnceWhenItLeavesTheView) {
    addCamera(scene());
    ShapeRenderer& ball = addCircle(scene(), 1, {.at = {0, 30}});
    int exits = 0;
    ball.becameInvisible.subscribe(ball, [&exits] { ++exits; });
    // The view ends at y = -9.6 and the ball's radius is 1. At -10.5 its top is still in view, at
    // -10.8 it is not. Starting outside is no exit, and moving further away adds none.
    for (const auto& [y, expected] : {std::pair(30.f, 0), {0.f, 0}, {-10.5f, 0}, {-10.8f, 1}, {-20.f, 1}}) {
        ball.object().setPosition(Vec2(0, y));
        frames();
        EXPECT_EQ(exits, expected) << y;
    }
}

TEST_F(Headless, SpriteBoundsFollowPivotSizeFlipAndScale) {
    const Sprite plank(Texture::create(200, 100), {.pivot = {0, 0.5f}});
    SpriteRenderer& sprite = addSprite(scene(), plank, {.at = {1, 0}, .width = 4});
    EXPECT_EQ(sprite.bounds(), (Rect{{1, -1}, {5, 1}}));
    sprite.flipX = true;
    sprite.object().setScale(Vec3(2, 1, 0));
    // The sprite is 4 by 2 with its pivot at the left edge. Doubled in x it is 8 wide, and
    // flipping swings it round the pivot at x = 1, to -7.
    EXPECT_EQ(sprite.bounds(), (Rect{{-7, -1}, {1, 1}}));
}

TEST_F(Headless, ATrailAgesAndIsClearedByDisabling) {
    TrailRenderer& trail = addTrail(scene(), {.lifetime = 1000});
    const auto travel = [&] {
        for (int step = 0; step < 10; ++step) {
            trail.object().moveBy(Vec2(1, 0));
            frames();
        }
    };
    travel();
    // Frames without movement must add no points.
    frames(5);
    EXPECT_EQ(trail.pointCount(), 10);
    trail.setEnabled(false);
    trail.setEnabled(true);
    EXPECT_EQ(trail.pointCount(), 0);

    travel();
    trail.emitting = false;
    // Points are judged by the current lifetime, so shortening it also removes those already laid.
    trail.lifetime = 0.01f;
    frames();
    EXPECT_EQ(trail.pointCount(), 0);
}

TEST(RenderTarget, ItsMeanIsTheTrueShareThatWasBrushed) {
    RenderTarget target(200, 100);
    const Brush brush{.radius = {20, 20}, .hardness = 1};
    // The band is 40 of 100 rows high, hence 0.4. The line starts and ends far outside, so its
    // round ends don't count, and a second pass must not add to full pixels.
    target.line({-50, 50}, {250, 50}, brush);
    EXPECT_NEAR(target.mean(), 0.4, 0.005);
    target.line({-50, 50}, {250, 50}, brush);
    EXPECT_NEAR(target.mean(), 0.4, 0.005);

    target.fill(1);
    target.dab({0, 0}, {.radius = {40, 40}, .hardness = 1, .mode = BrushMode::Subtract});
    // Only a quarter of the circle lies on the target: pi * 40 * 40 / 4 = 400 pi pixels of 20000.
    EXPECT_NEAR(target.mean(), 1 - pi * 400 / 20000, 0.002);
    EXPECT_EQ(target.valueAt(0, 0), 0);

    RenderTarget copy(100, 50);
    copy.copyFrom(*target.readBack());
    EXPECT_NEAR(copy.mean(), target.mean(), 0.005);
}

TEST(RenderTarget, CanCountOnlyWhereAPictureIsSolid) {
    const auto leftHalf = Texture::create(2, 1);
    leftHalf->setPixel(0, 0, {255, 255, 255, 255});
    RenderTarget target(100, 100);
    // Only the picture's left pixel is made solid, so x from 0 to 50 counts. The dab spans 65 to
    // 95 and adds nothing, while the wide line covers the counted half.
    target.countOnlyWhere(leftHalf, 0.33f);
    target.dab({80, 50}, {.radius = {15, 15}});
    EXPECT_EQ(target.mean(), 0);
    target.line({0, -50}, {0, 150}, {.radius = {52, 52}, .hardness = 1});
    EXPECT_NEAR(target.mean(), 1, 0.001);
}

TEST(Triangulate, CoversExactlyTheOutline) {
    // The outlines cover notches, clockwise order, repeated points including a repeated start, a
    // straight line and no points at all.
    const std::vector<std::pair<std::vector<Vec2>, float>> outlinesAndAreas{
        {{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 7},
        {{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 3},
        {{{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 4},
        {{{0, 0}, {1, 1}, {2, 2}}, 0},
        {{}, 0}};
    for (const auto& [outline, expected] : outlinesAndAreas) {
        const std::vector<int> indices = render::triangulate(outline);
        float area = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec2 corner = outline[indices[i]];
            // Sizes are added without sign, so triangles that overlap or fill a notch raise the
            // sum instead of cancelling out.
            area += std::abs(cross(outline[indices[i + 1]] - corner, outline[indices[i + 2]] - corner)) / 2;
        }
        EXPECT_FLOAT_EQ(area, expected);
    }
}

} // namespace
} // namespace fb
