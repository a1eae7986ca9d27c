/*
 * Runs small 3D scenes through whole frames and checks where bodies end up, which contacts are
 * logged and what queries find. Tests build objects with the fixture's helpers, advance time with
 * steps() and compare the result with values worked out by hand. The ray and shape queries at the
 * end call no steps(), so they must reflect changes made within the same frame.
 */
#include "engine/physics3d/physics3d.hpp"

#include "engine/physics/contact_log.hpp"

namespace fb {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FloatNear;
using testing::Optional;

class Physics3D : public EngineTest {
protected:
    using Log = ContactLog<Collider3D, Vec3>;

    // A frame lasts 0.02 seconds, which the expected speeds and fall distances below rely on.
    void steps(int count = 1) {
        for (int i = 0; i < count; ++i) application().frame(0.02);
    }
    static Object& make(std::string name, Vec3 at = Vec3{0}) { return scene().addChild(std::move(name), at); }
    /// Its top is at y = 0.
    static Object& addFloor() { return addBoxCollider3D(make("Floor", {0, -0.5f, 0}), {20, 1, 20}).object(); }
    static Body3D& addBall(Vec3 at, const BodyOptions3D& options = {}, const PhysicsMaterial& material = {}) {
        return addBody3D(addSphereCollider(make("Ball", at), 0.5f, {.material = material}).object(), options);
    }
};

TEST_F(Physics3D, ALandingIsReportedOnceWithItsNormalAndSpeed) {
    Log& floor = addFloor().add<Log>();
    Log& ball = addBall({1, 2.5f, 0}).object().add<Log>();
    steps(250);
    EXPECT_THAT(ball.lines, ElementsAre("enter Floor"));
    // The normal points towards the object that hears of the contact, so the two logs get opposite
    // signs.
    EXPECT_THAT(ball.normal, IsNear(Vec3(0, 1, 0), 1e-2f));
    EXPECT_THAT(floor.normal, IsNear(Vec3(0, -1, 0), 1e-2f));
    // The ball's underside starts 2 above the floor, so it lands at sqrt(2 * 9.81 * 2), about
    // 6.26.
    EXPECT_NEAR(ball.speed, std::sqrt(2 * 9.81f * 2), 0.2f);
    EXPECT_NEAR(ball.object().position().y, 0.5f, 0.01f);

    // Switching the floor off must end the contact and also set the resting ball falling again.
    floor.object().setActive(false);
    steps(50);
    EXPECT_THAT(ball.lines, ElementsAre("enter Floor", "exit Floor"));
    EXPECT_LT(ball.object().position().y, -2);
}

TEST_F(Physics3D, CentimetreSlicesAreCutLoosePushedAndComeToRest) {
    addFloor();
    physics3d::setGravity({0, -3, 0});
    Object& carrot = make("Carrot", {0, 0.03f, 0});
    std::vector<Body3D*> slices;
    for (int i = 0; i < 12; ++i) {
        // Slices are 0.01 thick and 0.01 apart, so neighbours touch face to face.
        Object& slice = carrot.addChild("Slice", Vec3{0.01f * i, 0, 0});
        slices.push_back(&addBody3D(addBoxCollider3D(slice, {0.01f, 0.05f, 0.05f}).object(), {.kinematic = true}));
    }
    // Cutting starts at the left end and pushes left, away from the slices still held. The check
    // one frame later shows that the freed slice does not stick to its neighbour.
    for (Body3D* slice : slices) {
        steps(10);
        slice->setKinematic(false).addImpulse({-0.3f, 0.2f, 0.05f});
        steps();
        EXPECT_LT(slice->velocity().x, -0.05f);
    }
    steps(250);
    for (Body3D* slice : slices) {
        EXPECT_LT(length(slice->position()), 0.3f);
        // Half the thinnest side is 0.005, so a centre below 0.003 would mean that the slice has
        // sunk into the floor.
        EXPECT_GT(slice->position().y, 0.003f);
        EXPECT_LT(slice->speed(), 0.02f);
    }
}

TEST_F(Physics3D, ACradlePassesTheSwingToItsLastBall) {
    std::vector<Body3D*> balls;
    for (int i = 0; i < 5; ++i) {
        balls.push_back(&addBall({1.01f * i, 0, 0}, {.angularDamping = 0}, {.friction = 0, .bounce = 1}));
        addHinge3D(balls.back()->object(), {.anchor = {0, 4, 0}});
    }
    // This must follow the hinges, which are made with the ball at rest. The pivot is 4 above:
    // moving 2 left and up to 4 - sqrt(12) keeps that length, and turning by -30 degrees brings
    // the anchor back to the pivot.
    balls[0]->object().setPosition(Vec3{-2, 4 - std::sqrt(12.f), 0}).setLocalAngle(-30);
    std::vector<float> widest(5);
    // 110 frames are 2.2 seconds, a little over half the period of about 4, so the last ball has
    // time to reach its peak near x offset 2.
    for (int i = 0; i < 110; ++i) {
        steps();
        for (int k = 0; k < 5; ++k) widest[k] = std::max(widest[k], balls[k]->position().x - 1.01f * k);
    }
    EXPECT_GT(widest[4], 1.85f);
    EXPECT_LT(widest[4], 2.05f);
    // The first ball starts on the negative side, so its own swing does not count here; the middle
    // ones may only tremble.
    for (int k = 0; k < 4; ++k) EXPECT_LT(widest[k], 0.15f);
}

TEST_F(Physics3D, ASpringDragsABodyAfterAKinematicOneUntilItLetsGo) {
    Body3D& ball = addBall({0, 0, 0}, {.gravityScale = 0, .linearDamping = 10});
    Object& dragger = addBody3D(make("Dragger"), {.kinematic = true}).object();
    auto& spring = addSpring3D(dragger, {.spring = 50, .damper = 5, .maxDistance = 0.2f});
    // The spring has no connected body yet, so the ball sits still for 4 seconds before it is
    // pulled.
    steps(200);
    spring.setConnectedBody(ball);
    dragger.setPosition(Vec3{3, 0, 0});
    steps(150);
    // The spring pulls only beyond maxDistance, so the ball stops at 3 - 0.2 = 2.8.
    EXPECT_THAT(ball.position(), IsNear(Vec3(2.8f, 0, 0), 0.03f));
    spring.setConnectedBody(nullptr);
    dragger.setPosition(Vec3{0});
    steps(50);
    EXPECT_THAT(ball.position(), IsNear(Vec3(2.8f, 0, 0), 0.03f));
}

TEST_F(Physics3D, ForceModesDifferInMassAndTime) {
    // With a push of 10, mass 2 and a 0.02 second frame: Force gives 10 / 2 * 0.02 = 0.1,
    // Acceleration 10 * 0.02 = 0.2, Impulse 10 / 2 = 5 and VelocityChange 10.
    const std::vector<std::pair<ForceMode, float>> cases{{ForceMode::Force, 0.1f},
                                                         {ForceMode::Acceleration, 0.2f},
                                                         {ForceMode::Impulse, 5},
                                                         {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        Body3D& ball = addBall({0, 100 * speed, 0}, {.mass = 2, .gravityScale = 0, .freeze = {.z = true}});
        ball.addForce({10, 0, 10}, mode);
        // Three frames show that a force lasts for one only; otherwise Force would reach 0.3. The
        // frozen z axis must stay at zero.
        steps(3);
        EXPECT_THAT(ball.velocity(), IsNear(Vec3(speed, 0, 0), 1e-4f));
    }
}

TEST_F(Physics3D, LayersLetBodiesThroughAndAContinuousOneIsNot) {
    addFloor().setScale(Vec3{1, 0.01f, 1});
    Body3D& ghost = addBall({3, 1, 0});
    physics::setLayersMeet(ghost.object().setLayer("Ghost").layer(), Layer(), false);
    Body3D& bullet = addBall({0, 3, 0}, {.continuous = true});
    // At 80 units a second the ball covers 1.6 a frame, far more than the 0.01 thick floor, so
    // checks at frame ends alone would miss it.
    bullet.setVelocity({0, -80, 0}).object().setScale(0.1f);
    steps(50);
    EXPECT_LT(ghost.position().y, -2);
    EXPECT_GT(bullet.position().y, -0.5f);
}

TEST_F(Physics3D, AZoneHearsFlatTilesScrollThroughIt) {
    Log& zone = addBoxCollider3D(make("Zone"), {1080, 1000, 1}, {.trigger = true}).object().add<Log>();
    // The zero z scale flattens the tile, which must still be noticed by the zone. The zone spans
    // y -500 to 500 and the tile's top starts at -700.
    Object& content = make("Content", {0, -900, 0}).setScale(Vec3{1, 1, 0});
    Object& tile = content.addChild("Tile");
    tile.rect().setSize({400, 400});
    addBoxCollider3D(tile, Vec3{1}).followRect();
    steps();
    EXPECT_TRUE(zone.lines.empty());
    content.setPosition(Vec2{0, -690});
    // At -690 the tile's top is at -490, just inside. The first of these frames enters and the
    // other three count as stays; at 710 its bottom is at 510, outside again.
    steps(4);
    content.setPosition(Vec2{0, 710});
    steps();
    EXPECT_THAT(zone.lines, ElementsAre("trigger enter Tile", "trigger exit Tile"));
    EXPECT_EQ(zone.stays, 3);
}

TEST_F(Physics3D, ARaySkipsWhereItStartsAndSeesThisFramesChanges) {
    std::vector<Object*> pieces;
    pieces.reserve(5);
    for (int i = 0; i < 5; ++i) {
        pieces.push_back(&addSphereCollider(make("Piece", {i, 0, 0}).setLayer("Player"), 0.45f).object());
    }
    // The ray starts inside the first piece, which is not counted, unlike in the 2D raycast. The
    // direction has length 2, but the reach stays 4 units.
    const auto count = [] { return physics3d::raycastAll({{0, 0, 0}, {2, 0, 0}}, 4, {Layer("Player")}).size(); };
    EXPECT_EQ(count(), 4u);
    pieces[1]->setLayer("Computer");
    pieces[2]->moveBy(Vec2{0, 1});
    pieces[3]->destroy();
    // One piece changed layer, one rose clear of the ray and one is gone, which leaves the last.
    EXPECT_EQ(count(), 1u);
}

TEST_F(Physics3D, QueriesMeetEachShapeAtItsSurface) {
    // Turned by 90 degrees, the box reaches 0.5 in x and 1 in y. It has no depth, yet a ray along
    // z must hit it.
    addBoxCollider3D(make("Box").setScale(Vec3{-2, 1, 0}).setLocalAngle(90), Vec3{1});
    Collider3D& capsule = addCapsuleCollider3D(make("Capsule", {5, 0, 0}), 0.5f, 3);
    const auto down = [](float x, float y) { return physics3d::raycast({{x, y, -10}, {0, 0, 1}}); };
    EXPECT_THAT(down(0.4f, 0.9f), Optional(Field(&Hit3D::normal, IsNear(Vec3(0, 0, -1), 1e-4f))));
    EXPECT_FALSE(down(0.6f, 0));
    EXPECT_THAT(down(5, 0.7f), Optional(Field(&Hit3D::distance, FloatNear(9.5f, 1e-4f))));
    // This ray meets the round cap 0.3 above its centre, where the surface is sqrt(0.25 - 0.09) =
    // 0.4 deep, hence 10 - 0.4.
    EXPECT_THAT(down(5, 1.3f), Optional(Field(&Hit3D::distance, FloatNear(9.6f, 1e-4f))));
    EXPECT_THAT(physics3d::overlapSphere({5, 1.9f, 0}, 0.5f), ElementsAre(&capsule));
    // The sphere would touch the capsule's bounding box but is 1.13 from the cap's centre, more
    // than 0.5 + 0.5.
    EXPECT_TRUE(physics3d::overlapSphere({5.8f, 1.8f, 0}, 0.5f).empty());
}

} // namespace
} // namespace fb
