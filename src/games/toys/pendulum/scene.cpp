/*
 * Builds two scenes, a five-ball cradle in 3D and a pair of clackers in 2D. In the cradle each
 * ball is a hinged body with its own strings and click sounds, and one dragger on "Toy" can pull
 * whichever ball is pressed. The clackers scene prepares two set-ups, both inactive, and
 * CrackerGame shows one of them when it starts. Sizes and heights are shared constants, so the
 * frame, balls, strings and shadows stay lined up when one is changed.
 */
#include "engine/core/core.hpp"
#include "engine/render/mesh3d/mesh3d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/pendulum/clackers.hpp"
#include "games/toys/pendulum/cradle.hpp"
#include "kit/effects.hpp"
#include "kit/hand.hpp"
#include "kit/palette.hpp"
#include "shell/flow/next_game_icon.hpp"

namespace fb::pendulum {
namespace {

constexpr int ballCount = 5;
/// The one that hangs at the centre, with as many balls on either side.
constexpr int middleBall = ballCount / 2;
constexpr float ballRadius = 0.5f;
/// With a hair's gap between them, the balls pass a blow on one pair at a time.
constexpr float ballPitch = 2 * ballRadius + 0.01f;
// The balls' centres hang at y = 0, so this is both the height of the rails and the length of the
// swing.
constexpr float stringDrop = 5.2f;
constexpr float railZ = 1.1f;
// The lowest point of a resting ball is at -0.5, which leaves 0.75 clear above the base.
constexpr float baseTop = -1.25f;

void addFrame(Object& scene) {
    constexpr float halfWidth = 2.85f;
    std::vector<Vec3> arch;
    const mesh::Outline corners{
        {-halfWidth, baseTop}, {-halfWidth, stringDrop}, {halfWidth, stringDrop}, {halfWidth, baseTop}};
    // The arch is built once in the plane z = 0; the same mesh is then placed at the front and at
    // the back.
    for (const Vec2& point : mesh::roundCorners(corners, 0.8f, false)) arch.emplace_back(point, 0);
    Mesh rail = mesh::tube(arch, 0.13f);
    for (const float x : {-halfWidth, halfWidth})
        rail.add(mesh::cylinder(0.22f, 0.24f, 0.06f).move({x, baseTop + 0.1f, 0}));
    for (const float z : {-railZ, railZ}) {
        addMesh(scene, rail, {.color = rgb(0xFFC94A), .gloss = 1, .metal = 0.55f}, {.at = {0, 0, z}});
    }

    const Material lacquer{.color = rgb(0x4A43A8), .gloss = 0.7f};
    Object& base =
        addMesh(scene, mesh::roundedBox({6.5f, 0.6f, 3.1f}, 0.2f), lacquer, {.at = {0, baseTop - 0.3f, 0}}).object();
    // The base is 0.6 high, so its shadow lies at its underside, y = -1.85.
    base.add<GroundShadow>(ShadowLook{
        .size = {7.4f, 4.1f}, .roundness = 0.3f, .softness = 0.3f, .strength = 0.5f, .level = baseTop - 0.6f});
}

void addCradleBall(Object& scene, const SharedMesh& solid, float x, Color color) {
    const Material anodised{.color = color, .gloss = 1, .metal = 0.5f, .emission = 0.3f};
    Object& ball = addMesh(scene, solid, anodised, {.at = {x, 0, 0}, .name = "Ball"}).object();
    ball.add<GroundShadow>(ShadowLook{.size = {1.1f, 1.1f}, .level = baseTop + 0.01f, .fadeHeight = 2.4f});
    addBody3D(ball, {.gravityScale = 3.5f, .linearDamping = 0.03f, .angularDamping = 0});
    // No friction and full bounce let a blow pass along the row with little loss.
    addSphereCollider(ball, ballRadius, {.material = {.friction = 0, .bounce = 1}});
    addHinge3D(ball, {.anchor = {0, stringDrop, 0}});

    // Two strings run from the ball to the front and back rails. They are only drawn; the hinge
    // above is what holds the ball.
    for (const float z : {-railZ, railZ}) {
        auto& string = ball.add<DrawLineNewton>();
        string.RelativeEndPoint = {0, stringDrop, z};
        string.MyLineRendere = addLine(scene, {.width = 0.035f, .color = kit::ink.light});
    }
    addAudioSource(ball);
    auto& clicks = ball.add<PlaySoundEventsRandom>();
    clicks.ListSounds = {"pendulum/click_1", "pendulum/click_2", "pendulum/click_3"};
    // Only collisions trigger the clicks, and only those faster than the default threshold of 2,
    // so balls that merely lean on each other stay quiet.
    clicks.onCollision = true;
}

void buildCradle(Object& scene) {
    const Camera& camera = addCamera(scene, {.at = {5.0f, 6.7f, -19.8f}, .angles = {13, -13.7f, 0}, .fieldOfView = 36});
    addBackdrop(scene, "pendulum/study");
    addNextGameIcon(scene);
    addFrame(scene);
    const SharedMesh ball =
        mesh::sphere(ballRadius).add(mesh::cylinder(0.1f, 0.16f, 0.03f, 12).move({0, ballRadius, 0}));
    for (int index = 0; index < ballCount; ++index) {
        const kit::Hue& hue = kit::brightHues.at(index);
        // The balls stand at x = -2.02, -1.01, 0, 1.01 and 2.02.
        addCradleBall(scene, ball, (index - middleBall) * ballPitch, lerp(hue.main, hue.light, 0.3f));
    }

    Object& toy = scene.addChild("Toy");
    toy.add<DragRigidbodyObjectFeatured>().spring = 220;

    Canvas& hint = addCanvas(scene, "Hint");
    // This sits on the toy and not on the hint, since it must go on running to show the hint again
    // after hiding it.
    toy.add<PendolumScripts>().HideObejct = hint.object();
    // Taking off half the screen turns a screen point into an offset from its centre, so the hand
    // starts on the leftmost ball.
    const Vec2 first = camera.worldToScreen(Vec2{-2 * ballPitch, 0}) - screen::size() / 2.f;
    kit::hand(hint, {.path = {first, first + Vec2{-190, 40}},
                     .caption = "Pull a ball and let go",
                     .captionAt = {0, -715},
                     .hidesAtFirstTouch = true});
}

/// The middle of the fairground wheel in the backdrop, from which the clackers hang.
const Vec2 wheelCentre{0, 1};
constexpr float secondsPerTurn = 40;
constexpr float clackerRadius = 1.5f;
constexpr float cordLength = 3.8f;

/// `side` is -1 for the left ball and 1 for the right.
Body2D& addClacker(Object& setUp, Object& ring, const Sprite& picture, float side) {
    const Vec2 pivot{ring.position()};
    // The extra 0.02 on each side leaves a gap of 0.04, so the balls do not start in contact.
    const float x = side * (clackerRadius + 0.02f);
    // The height follows from Pythagoras, so that the ball starts exactly one cord length from the
    // pivot: with x = 1.52 it hangs about 3.48 below, and the joint has nothing to correct.
    const Vec2 at = pivot + Vec2{x, -std::sqrt(cordLength * cordLength - x * x)};
    // Both balls carry the wall tag, because the sound components react to that tag and the thing
    // they strike is the other ball.
    Object& ball =
        addSprite(setUp, picture, {.at = at, .width = 2 * clackerRadius, .order = 2}).object().setTag(wallTag);
    // Continuous detection keeps fast balls from passing through each other between steps, and the
    // frozen rotation keeps their pictures upright.
    Body2D& body = addBody2D(
        ball, {.gravityScale = 2.2f, .linearDamping = 0.25f, .freeze = {.rotation = true}, .continuous = true});
    addCircleCollider(ball, clackerRadius, {.material = {.friction = 0, .bounce = 0.9f}});
    addDistanceJoint(ball, {.connectedAnchor = pivot, .length = cordLength});

    auto& cord = ball.add<CrackerGameRop>();
    cord.anchor = ring;
    cord.connectedRigidbody = body;
    cord.line = addLine(setUp, {.width = 0.18f, .color = kit::cream.main, .order = 1});
    return body;
}

template <class Control>
Control& addSetUp(CrackerGame& game, Object& ring, const std::array<Sprite, 2>& balls, float firstSide) {
    // Each set-up starts inactive, and CrackerGame::start switches on the one it picks from
    // RandomObject.
    Object& setUp = game.object().addChild("SetUp").setActive(false);
    game.RandomObject.emplace_back(setUp);
    auto& control = setUp.add<Control>();
    control.ball1 = addClacker(setUp, ring, balls[0], firstSide);
    control.ball2 = addClacker(setUp, ring, balls[1], -firstSide);
    return control;
}

void buildClackers(Object& scene) {
    addCamera(scene);
    addBackdrop(scene, "pendulum/fair");
    addNextGameIcon(scene);
    Object& rays = addSprite(scene, "pendulum/rays", {.at = wheelCentre}).object();
    // Each loop adds a full turn at constant speed, 9 degrees a second, so there is no jump where
    // loops meet.
    tween::rotate(rays, -360.f, secondsPerTurn).relative().ease(Ease::Linear).loops(tween::forever);
    Object& ring = addSprite(scene, "pendulum/ring", {.at = wheelCentre, .order = 3}).object();
    auto& game = scene.addChild("Toy").add<CrackerGame>();

    auto& plastic = addSetUp<ClackerControl>(game, ring, {"pendulum/ball_coral", "pendulum/ball_amber"}, 1);
    // Only the first ball gets the sound, so a clash is heard once and not twice.
    plastic.ball1->object().add<PlayCrackerSound>().CollisionParticle =
        kit::addBurst(scene, "Spark", {.kind = kit::Burst::Sparkles, .radius = 300, .count = 14});
    // The first ball hangs on the left here, because this control throws it left at each tap: the
    // balls are driven apart and swing back together.
    auto& glass = addSetUp<ClackerControlNorone>(game, ring, {"pendulum/ball_mint", "pendulum/ball_sky"}, -1);
    glass.ball1->object().add<PlayNeoruneSound>();

    kit::hand(addCanvas(scene, "Hint"),
              {.path = {{270, 190}}, .caption = "Tap in rhythm", .captionAt = {0, -715}, .hidesAtFirstTouch = true});
}

} // namespace

void install() {
    scenes::define("NewTons_Pendolum", buildCradle);
    scenes::define("Clackers", buildClackers);
}

} // namespace fb::pendulum
