/*
 * Draws small scenes without a window and reads single pixels back to check depth, blending and
 * the number of draw calls. draw must run before at, which looks up a world point in the last
 * picture taken. The background is pure blue and the main material pure red, so each channel tells
 * how much of either is in a pixel.
 */
#include "engine/engine_test.hpp"
#include "engine/host/headless_host.hpp"
#include "engine/render/mesh3d/mesh3d.hpp"
#include "engine/render/render.hpp"

namespace fb {
namespace {

// Full emission without gloss keeps the lighting out of the result, so a pixel can be compared
// with the exact colour.
const Material flatRed{.color = rgb(0xFF0000), .gloss = 0, .emission = 1};
constexpr float pictureScale = 0.5f;

class SolidDrawing : public EngineTest {
protected:
    SolidDrawing() {
        addCamera(scene(), {.background = rgb(0x0000FF), .fieldOfView = 60});
        scene().add<Lighting>(Light{.rim = colors::black});
    }

    Color at(Vec2 point) const {
        const Int2 pixel = Camera::main().worldToScreen(point) * pictureScale;
        // Rows of the picture run down from the top, while screen y runs upward. At half scale the
        // middle of a 1080 by 1920 screen is pixel (270, 480), which lies in row 479.
        const int index = (shot.height - 1 - pixel.y) * shot.width + pixel.x;
        const std::uint8_t* bytes = &shot.rgb.at(3 * static_cast<std::size_t>(index));
        return rgb(bytes[0] << 16 | bytes[1] << 8 | bytes[2]);
    }
    void draw() { shot = host.picture(pictureScale); }

    HeadlessHost host;
    render::Screenshot shot;
};

TEST_F(SolidDrawing, NearerThingsHideFartherOnesAndShadowsAndGlassShowWhatIsBehind) {
    addMesh(scene(), mesh::sphere(1), flatRed)
        .object()
        .add<GroundShadow>(
            ShadowLook{.size = {6, 6}, .softness = 0.1f, .strength = 0.5f, .level = -1, .up = {0, 0, -1}});
    addMesh(scene(), mesh::sphere(0.5f), {}, {.at = {0, 0, 3}});
    // The higher order must not bring this circle, at z 2, in front of the sphere around z 0.
    addCircle(scene(), 0.5f, {.order = 5, .z = 2});
    addMesh(scene(), mesh::sphere(1), {.color = rgb(0xFF0000, 0.5f), .gloss = 0, .emission = 1}, {.at = {0, 4, 0}});
    draw();
    EXPECT_EQ(at({0, 0}), flatRed.color);
    // The shadow dims the blue background here and does not cover it.
    EXPECT_NEAR(at({2, 0}).b, 0.6f, 0.02f);
    EXPECT_NEAR(at({0, 4}).r, 0.5f, 0.02f);
    EXPECT_NEAR(at({0, 4}).b, 0.5f, 0.02f);
}

TEST_F(SolidDrawing, EdgesAreBlendedWhateverTheScale) {
    Object& ball = addMesh(scene(), mesh::sphere(1), flatRed).object();
    for (const Vec3& scale : {Vec3{1}, Vec3{-1, 1, 1}, Vec3{1, 1, 0}}) {
        ball.setScale(scale);
        draw();
        int blended = 0;
        // Red is 255 inside the ball and 0 outside, so the values between belong to its softened
        // edge.
        for (std::size_t red = 0; red < shot.rgb.size(); red += 3) blended += shot.rgb[red] > 30 && shot.rgb[red] < 225;
        EXPECT_GT(blended, 300);
        EXPECT_EQ(at({0, 0}), flatRed.color);
    }
}

TEST_F(SolidDrawing, ABlendWeightMovesTheSurfaceAndManySolidsShareDrawCalls) {
    const SharedMesh shape = mesh::sphere(0.3f).addBlendShape("Up", mesh::sphere(0.3f).move({0, 4, 0}));
    MeshRenderer& ball = addMesh(scene(), shape, flatRed);
    // Half the way to a shape that lies 4 higher puts the ball at y 2 and leaves the origin empty.
    ball.setBlendWeight(ball.blendShapeIndex("Up"), 50);
    for (int copy = 0; copy < 100; ++copy) addMesh(scene(), shape, {}, {.at = {2, 0, copy}});
    // All 101 solids have to fit into two calls, although the copies stand at different depths.
    EXPECT_EQ(host.draw(pictureScale).drawCalls, 2);
    draw();
    EXPECT_EQ(at({0, 2}), flatRed.color);
    EXPECT_EQ(at({0, 0}), Camera::main().background);
}

} // namespace
} // namespace fb
