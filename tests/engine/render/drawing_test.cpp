/*
 * Draws small scenes into an offscreen surface and checks the colours of single pixels, along with
 * draw call, triangle and texture counts. A test adds renderers, calls draw(), which renders a
 * frame and keeps its screenshot, and then reads that picture with at(). Reading shows the last
 * draw, so a change to the scene needs another draw() first. The surface is shared by the whole
 * suite, while the camera is added anew for each test.
 */
#include "engine/engine_test.hpp"
#include "engine/host/surface.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/render.hpp"
#include "engine/render/system.hpp"

namespace fb {
namespace {

constexpr Color red = rgb(0xFF0000);
constexpr Color green = rgb(0x00FF00);
constexpr Color blue = rgb(0x0000FF);

/// Draws whatever a function paints, so that a test can call the painter directly.
class PaintingRenderer : public Renderer {
public:
    // The function is kept and run again at each draw, so anything it captures by reference must
    // outlive this renderer.
    explicit PaintingRenderer(std::function<void(Painter&)> paint) : paint_(std::move(paint)) {}

    void draw(Painter& painter) override { paint_(painter); }

private:
    std::function<void(Painter&)> paint_;
};

/// A black world, whose pixels are read back as digits: "f00" is red and "888" is half white.
class Drawing : public EngineTest {
protected:
    static constexpr Int2 frameSize{540, 960};

    // One surface serves all tests of the suite. Teardown resets it explicitly instead of leaving
    // it to the destruction of statics at exit.
    static void SetUpTestSuite() { surface.emplace(Surface::Kind::Offscreen, "Drawing"); }
    static void TearDownTestSuite() { surface.reset(); }

    Drawing() { addCamera(scene(), {.background = colors::black}); }

    render::FrameStats draw() {
        const render::FrameStats stats = render::drawFrame(frameSize.x, frameSize.y);
        shot = render::screenshot();
        return stats;
    }

    // Maps a world point at z = 0 to a pixel of the last shot. Rows are stored from the top while
    // y grows upwards, hence the flip. Adding 9 before dividing by 17 rounds a byte to one hex
    // digit: 255 gives f, 128 gives 8 and 153 gives 9.
    std::string at(float x, float y) const {
        const Int2 pixel = Camera::main().worldToScreen(Vec2(x, y)) / screen::size() * Vec2(frameSize);
        const int index = (frameSize.y - 1 - pixel.y) * frameSize.x + pixel.x;
        const std::uint8_t* rgb = &shot.rgb.at(3 * static_cast<std::size_t>(index));
        return fmt::format("{:x}{:x}{:x}", (rgb[0] + 9) / 17, (rgb[1] + 9) / 17, (rgb[2] + 9) / 17);
    }

    /// One unit wide and high, with a texture of its own.
    static Sprite square() { return Texture::create(100, 100, {255, 255, 255, 255}); }
    static void paint(std::function<void(Painter&)> painting) {
        scene().addChild("Painting").add<PaintingRenderer>(std::move(painting));
    }

    static inline std::optional<Surface> surface;
    render::Screenshot shot;
};

TEST_F(Drawing, SortsByLayerOrderDepthAndAgeAndGroupsAsOne) {
    // Puts a red circle under a younger blue one at the same place and returns the red one. Equal
    // in all else, the younger wins, so red shows only where an option lifts it.
    const auto pair = [](float x, ShapeOptions first) -> ShapeRenderer& {
        first.at = {x, 0};
        first.color = red;
        ShapeRenderer& older = addCircle(scene(), 0.5f, first);
        addCircle(scene(), 0.5f, {.at = {x, 0}, .color = blue});
        return older;
    };
    pair(-4, {});
    // A smaller z is nearer to the camera and beats age; in the next line a higher order beats z,
    // and after that the sorting layer beats order.
    pair(-2, {.z = -1});
    pair(0, {.order = 1, .z = 5});
    pair(2, {.order = 9}).sortingLayer = SortingLayer::Background;
    Object& group = pair(4, {.order = 9}).object();
    // The group's order of -1 stands for all its members, so their own 9 and 10 count only among
    // themselves. Blue stays on top at (4, 0), and green shows where it reaches past the blue
    // circle.
    group.add<SortingGroup>(-1);
    addCircle(group, 2, {.color = green, .order = 10}).size.x = 1;
    draw();
    EXPECT_THAT((std::array{at(-4, 0), at(-2, 0), at(0, 0), at(2, 0), at(4, 0), at(4, 1)}),
                testing::ElementsAre("00f", "f00", "f00", "00f", "00f", "0f0"));
}

TEST_F(Drawing, InterleavedTexturesShareDrawCallsWithoutChangingWhatIsOnTop) {
    const Sprite slab = square();
    const Sprite picture = square();
    for (int tile = 0; tile < 60; ++tile) {
        const int column = tile % 6;
        const int row = tile / 6;
        // Tiles are 1.7 apart and at most 1.6 wide, so they don't overlap and their slabs,
        // pictures and texts can be gathered into three calls.
        const Vec2 place(column * 1.7f - 4.25f, row * 1.7f - 8);
        addSprite(scene(), slab, {.at = place, .width = 1.6f, .color = blue});
        addSprite(scene(), picture, {.at = place, .color = green});
        addWorldText(scene(), "12", {.at = place});
    }
    EXPECT_EQ(draw().drawCalls, 3);

    // This slab covers the first tile's picture and text, so it cannot join the earlier slab call
    // without slipping beneath them. It costs a fourth call.
    addSprite(scene(), slab, {.at = {-4.25f, -8}, .color = red});
    EXPECT_EQ(draw().drawCalls, 4);
    EXPECT_EQ(at(-4.25f, -8.4f), "f00");
    EXPECT_EQ(at(-2.55f, -8.4f), "0f0");
}

TEST_F(Drawing, TenThousandSpritesTakeOneCallAndThoseOffScreenNothing) {
    const Sprite dot = square();
    for (int i = 0; i < 10'000; ++i) addSprite(scene(), dot, {.at = Vec2(i % 100, i / 100) * 0.05f, .width = 0.1f});
    // This sprite has a second texture but lies outside the view, so it must add no call, triangle
    // or texture. The others take two triangles each.
    addSprite(scene(), square(), {.at = {20, 0}});
    const render::FrameStats stats = draw();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 20'000);
    EXPECT_EQ(stats.textures, 1);
}

TEST_F(Drawing, BlendsAddsAndOutlines) {
    addBackdrop(scene(), blue, blue);
    addSprite(scene(), square(), {.at = {-2, 0}, .color = red.withAlpha(0.6f)});
    addSprite(scene(), square(), {.at = {0, 0}, .color = red}).additive = true;
    addSprite(scene(), square(), {.at = {2, 0}, .color = red}).outline = {green, 0.2f};
    // At 0.6 opacity red gives 153 and leaves 102 of the blue, read as 9 and 6. The outlined
    // square ends at x = 2.5 and its outline at 2.7, so 2.6 is green and 2.8 backdrop.
    draw();
    EXPECT_THAT((std::array{at(-2, 0), at(0, 0), at(2, 0), at(2.6f, 0), at(2.8f, 0)}),
                testing::ElementsAre("906", "f0f", "f00", "0f0", "00f"));
}

TEST_F(Drawing, ShowsAWritableTextureFromItsBottomLeftAndFollowsItsChanges) {
    const auto texture = Texture::create(2, 2, {0, 0, 255, 255}, {.smooth = false});
    SpriteRenderer& sprite = addSprite(scene(), texture, {.width = 4});
    // Drawing before the change matters: the texture is then already in use, and setPixel must
    // still reach the next picture.
    draw();
    texture->setPixel(0, 0, {255, 0, 0, 255});
    draw();
    EXPECT_EQ(at(-1, -1), "f00");
    EXPECT_EQ(at(-1, 1), "00f");
    sprite.flipX = true;
    draw();
    EXPECT_EQ(at(1, -1), "f00");
}

TEST_F(Drawing, ASlicedBorderKeepsItsWidth) {
    const auto texture = Texture::create(3, 1, {255, 0, 0, 255}, {.smooth = false});
    texture->setPixel(1, 0, {0, 255, 0, 255});
    // At 2 pixels a unit, a border of one pixel is 0.5 wide. On a sprite from -4 to 4 the red
    // therefore ends at -3.5 and 3.5, and only the green middle stretches.
    addSprite(scene(), Sprite(texture, {.pixelsPerUnit = 2, .border = {.left = 1, .right = 1}}),
              {.width = 8, .height = 1});
    draw();
    EXPECT_THAT((std::array{at(-3.6f, 0), at(-3.4f, 0), at(3.4f, 0), at(3.6f, 0)}),
                testing::ElementsAre("f00", "0f0", "0f0", "f00"));
}

TEST_F(Drawing, SpriteMasksShowAndHideAndStayInTheirGroup) {
    addRectangle(scene(), {10, 1}, {.at = {0, 1}}).maskInteraction = MaskInteraction::VisibleInside;
    addRectangle(scene(), {10, 1}, {.at = {0, -1}}).maskInteraction = MaskInteraction::VisibleOutside;
    draw();
    // Without a mask nothing counts as inside, so the first bar is hidden and the second is shown
    // whole.
    EXPECT_EQ(at(0, 1) + at(0, -1), "000fff");

    scene().addChild("Mask").add<SpriteMask>(Sprite(), Vec2(2, 6));
    Object& group = scene().addChild("Group", Vec2(3, 0));
    group.add<SortingGroup>();
    group.add<SpriteMask>(Sprite(), Vec2(2, 6));
    addRectangle(group, {10, 0.5f}, {.color = red}).maskInteraction = MaskInteraction::VisibleInside;
    draw();
    EXPECT_EQ(at(0, 1) + at(0, -1), "fff000");
    // The group's mask covers x 2 to 4 but leaves the scene's bars there as they were.
    EXPECT_EQ(at(3, 1) + at(3, -1), "000fff");
    // The red bar reaches from -2 to 8, so it also crosses the scene's mask at x = 0. It stays
    // hidden there, since only its own group's mask counts.
    EXPECT_EQ(at(3, 0) + at(0, 0), "f00000");
}

TEST_F(Drawing, ClipsAndMasksNest) {
    paint([](Painter& painter) {
        const Rect everything{Vec2(-9), Vec2(9)};
        // The sprite shows only where the clip and both circles overlap. The point (0, -1.3) is
        // inside both circles, so the clip alone removes it. The green circle far below proves
        // that the pops undo the limits.
        painter.pushClip({{-9, -1}, {9, 9}});
        painter.pushMask(painter.paintMask(everything, [&] { painter.circle({-1, 0}, 2, {}); }));
        painter.pushMask(painter.paintMask(everything, [&] { painter.circle({1, 0}, 2, {}); }));
        painter.sprite({}, everything, red);
        painter.popMask();
        painter.popMask();
        painter.popClip();
        painter.circle({0, -5}, 1, {.color = green});
    });
    draw();
    EXPECT_THAT((std::array{at(0, 0), at(-2, 0), at(2, 0), at(0, -1.3f), at(0, -5)}),
                testing::ElementsAre("f00", "000", "000", "000", "0f0"));
}

TEST_F(Drawing, AMasksOwnShapeMayBeMasked) {
    paint([](Painter& painter) {
        const Rect everything{Vec2(-9), Vec2(9)};
        painter.pushMask(painter.paintMask(everything, [&] {
            // Here the inner mask limits the shape of the outer one while that is being painted.
            // It is popped before the outer shape ends, and the sprite then shows only where both
            // circles overlap.
            painter.pushMask(painter.paintMask(everything, [&] { painter.circle({-1, 0}, 2, {}); }));
            painter.circle({1, 0}, 2, {});
            painter.popMask();
        }));
        painter.sprite({}, everything, red);
        painter.popMask();
    });
    draw();
    EXPECT_EQ(at(0, 0) + at(-2, 0) + at(2, 0), "f00000000");
}

TEST_F(Drawing, AnEraserWipesThePictureWhereItWasBrushed) {
    const auto wiped = std::make_shared<RenderTarget>(100, 100);
    addSprite(scene(), square(), {.width = 4}).eraser = wiped;
    draw();
    // The target's 100 pixels span 4 units, so pixel 25 lands at world -1. The draw before the dab
    // makes sure that a later change is picked up.
    wiped->dab({25, 25}, {.radius = {15, 15}});
    draw();
    EXPECT_EQ(at(-1, -1) + at(-1, 1), "000fff");
}

TEST_F(Drawing, LinesHaveRoundCapsEvenJoinsDashesAndAClippedLength) {
    // The line is translucent so that a spot painted twice would show: two layers would read d
    // instead of 9.
    addLine(scene(), {.points = {{-4, 4}, {0, 4}, {0, 8}}, .width = 1, .color = red.withAlpha(0.6f)});
    addLine(scene(), {.points = {{-4, 0}, {4, 0}}, .style = {.dash = 1, .gap = 1}});
    addLine(scene(), {.points = {{-4, -2}, {0, -2}, {4, -2}}}).clipTo = 0.75f;
    draw();
    // The second point is 0.59 from the line's end, beyond the cap's radius of 0.5, though a
    // square cap would cover it.
    EXPECT_EQ(at(-4.4f, 4) + at(-4.42f, 4.42f), "900000");
    // The inner side of the corner, its outer side within 0.5, and a point 0.64 out, which a
    // pointed join would fill.
    EXPECT_EQ(at(-0.25f, 4.25f) + at(0.3f, 3.7f) + at(0.45f, 3.55f), "900900000");
    EXPECT_EQ(at(-3.5f, 0) + at(-2.5f, 0) + at(-1.5f, 0), "fff000fff");
    // Three quarters of the length of 8 is 6, so the line ends at x = 2.
    EXPECT_EQ(at(1.8f, -2) + at(2.2f, -2), "fff000");
}

TEST_F(Drawing, ALinePassingAPerspectiveCameraKeepsThePartInFront) {
    Camera::main().orthographic = false;
    // The line runs on behind the camera. Points there would project mirrored through the centre,
    // which the black pixel at (0, 2) rules out.
    addLine(scene(), {.width = 0.5f}).points = {{0, -2, 5}, {0, -2, -30}};
    draw();
    EXPECT_EQ(at(0, -2) + at(0.2f, -2) + at(0.4f, -2) + at(0, 2), "ffffff000000");
}

TEST_F(Drawing, ZeroScalesAndDegenerateShapesAreHarmless) {
    addCircle(scene(), 1, {.at = {0, 5}}).object().setScale(Vec3(1, 1, 0));
    Object& flat = scene().addChild("Flat").setScale(Vec3(0, 1, 1));
    addCircle(flat, 1);
    addWorldText(flat, "gone");
    addPolygon(flat, {{0, 0}, {1, 0}, {0, 1}});
    addPolygon(scene(), {{3, 3}, {3, 3}, {3, 3}});
    // Both points are the same, so there is no direction or length to lay dashes along, yet a dot
    // must still appear.
    addLine(scene(), {.points = {{3, -3}, {3, -3}}, .width = 1, .style = {.gap = 1, .texture = square()}});
    draw();
    EXPECT_EQ(at(0, 5) + at(0.3f, 0.1f) + at(3, -3), "fff000fff");
}

TEST_F(Drawing, ARendererThatThrowsSpoilsNothingElse) {
    paint([](Painter& painter) {
        // The clip is left pushed when the indices, which refer to no vertices, make the next call
        // throw. It must not carry over to the circle drawn afterwards.
        painter.pushClip({});
        painter.triangles({}, {}, std::array{0, 1, 2});
    });
    addCircle(scene(), 1);
    draw();
    EXPECT_EQ(at(0, 0), "fff");
    EXPECT_EQ(std::exchange(faults, {}).size(), 1u);
}

TEST_F(Drawing, TexturesGoWithTheirSceneAndDrawingSurvivesARelaunchAndARelease) {
    // Holding the sprite here keeps its texture alive across scenes, so the counts below fall to
    // zero because nothing draws it, not because it was freed.
    const Sprite kept = square();
    addSprite(scene(), kept);
    EXPECT_EQ(draw().textures, 1);
    scenes::define("Other", [](Object& other) { addCamera(other); });
    scenes::load("Other");
    frames();
    EXPECT_EQ(draw().textures, 0);

    addSprite(scene(), kept);
    EXPECT_EQ(draw().textures, 1);
    launch();
    EXPECT_EQ(draw().textures, 0);

    // The relaunched scene has no camera, as the fixture's constructor added its own to the
    // earlier one.
    addCamera(scene(), {.background = colors::black});
    addSprite(scene(), kept, {.at = {0, 5}});
    addWorldText(scene(), "I", {.size = 4, .color = green});
    draw();
    // After the release, the next draw must rebuild what it needs for both the sprite and the
    // text.
    render::releaseGraphics();
    draw();
    EXPECT_EQ(at(0, 5) + at(0, 0), "fff0f0");
    EXPECT_THROW(shot.savePng("/no/such/folder/shot.png"), std::runtime_error);
}

} // namespace
} // namespace fb
