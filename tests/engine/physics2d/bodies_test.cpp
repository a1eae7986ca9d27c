/*
 * Puts 2D bodies, joints and queries through short simulations and compares the outcome with
 * values worked out by hand. A step lasts 0.02 seconds, so 50 steps make one second, and the balls
 * have a radius of 0.5. Two tests run whole frames of a sixtieth of a second instead, to see what
 * is drawn between steps and whether a run repeats exactly.
 */
#include "fixture.hpp"

namespace fb {
namespace {

TEST_F(Physics2D, ImpulsesActAtOnceAndForcesForOneStep) {
    Body2D& ball = addBall({0, 0}, {.mass = 2, .gravityScale = 0, .angularDamping = 0});
    // The impulse acts on the old mass, 4 / 2 = 2, and the later change of mass leaves that speed
    // alone. The torque meets the new mass: the inertia is 4 * 0.25 / 2 = 0.5, which gives 2
    // radians a second.
    ball.addImpulse({4, 0}).setMass(4).addTorque(1, ForceMode::Impulse);
    EXPECT_EQ(ball.velocity(), Vec2(2, 0));
    EXPECT_NEAR(ball.angularVelocity(), degrees(2), 0.01f);

    // stop clears the velocity but not the waiting forces. They act for one of the five steps: 200
    // / 4 * 0.02 = 1 upward, and 50 / 0.5 * 0.02 = 2 radians a second.
    ball.addForce({0, 100}).addForce({0, 100}).addTorque(50).stop();
    steps(5);
    EXPECT_THAT(ball.velocity(), IsNear(Vec2(0, 1), 1e-4f));
    EXPECT_NEAR(ball.angularVelocity(), degrees(2), 0.01f);
}

TEST_F(Physics2D, ASpinnerComesToAnExactStop) {
    Body2D& spinner = addBall({1, 1}, {.angularDamping = 2, .freeze = {.x = true, .y = true}});
    spinner.setAngularVelocity(2000);
    steps(300);
    // Damping alone would still leave about 0.01 degrees a second after these six seconds, so
    // exact equality asks for a real stop.
    EXPECT_EQ(spinner.angularVelocity(), 0);
    EXPECT_THAT(spinner.position(), IsNear(Vec2(1, 1), 1e-3f));
}

TEST_F(Physics2D, AFrozenAxisHoldsAgainstASlope) {
    addFloor().setLocalAngle(30);
    Body2D& ball = addBall({0, 3}, {.freeze = {.x = true}});
    // A sideways push on top of the slope's own: the frozen axis must swallow both, while y stays
    // free to settle.
    ball.addImpulse({5, 0});
    steps(100);
    EXPECT_THAT(ball.position(), IsNear(Vec2(0, 0.66f), 0.03f));
}

TEST_F(Physics2D, AMovedBodyIsStoppedByWhatIsInItsWay) {
    addBoxCollider(make("Peg", {3, 0}), {1, 4});
    Body2D& hand = addBall({0, 0}, {.gravityScale = 0});
    hand.movePosition({-1, 0});
    steps(5);
    EXPECT_THAT(hand.position(), IsNear(Vec2(-1, 0), 1e-4f));
    for (int i = 0; i < 20; ++i) {
        hand.movePosition({6, 0});
        steps();
    }
    // The near side of the peg is at x 2.5, so a ball of radius 0.5 is held at 2 however often it
    // is sent to 6.
    EXPECT_THAT(hand.position(), IsNear(Vec2(2, 0), 0.03f));
    // A kinematic body is not held up by the peg and reaches its target.
    hand.setType(BodyType::Kinematic).movePosition({30, 0});
    steps(3);
    EXPECT_THAT(hand.position(), IsNear(Vec2(30, 0), 1e-4f));
}

TEST_F(Physics2D, SleepersWakeWhenTheirSupportGoes) {
    const std::vector<std::function<void(Object&)>> ways{
        [](Object& floor) { floor.setActive(false); },
        [](Object& floor) { floor.moveBy(Vec2{100, 0}); },
        [](Object& floor) { floor.setScale(0.f); },
    };
    for (const auto& takeAway : ways) {
        Object& floor = addFloor();
        Body2D& ball = addBall({0, 0.5f});
        // Two seconds give the ball time to land and fall asleep. If it then failed to wake, it
        // would hang near y 0.5 instead of falling past -2.
        steps(100);
        takeAway(floor);
        steps(50);
        EXPECT_LT(ball.position().y, -2);
    }
}

TEST_F(Physics2D, AnUnsimulatedBodyWaitsOutsideTheWorld) {
    Body2D& ball = addBall({0, 0});
    steps(10);
    const Vec2 place = ball.setSimulated(false).position();
    steps(10);
    EXPECT_EQ(ball.position(), place);
    // Queries must miss the body as soon as it is taken out and find it again once it is put back,
    // before any step has run.
    EXPECT_EQ(physics2d::overlapPoint(place), nullptr);
    ball.setSimulated(true);
    EXPECT_NE(physics2d::overlapPoint(place), nullptr);
    steps();
    // The speed from the first ten steps is kept, so one more makes 11 * 0.02 = 0.22 seconds of
    // falling.
    EXPECT_NEAR(ball.velocity().y, -9.81f * 0.22f, 0.01f);
}

TEST_F(Physics2D, DrawnLinesLandOnEachOtherAndCarryABall) {
    addFloor();
    const auto addLine = [](float height) -> Body2D& {
        std::vector<Vec2> bowl;
        bowl.reserve(200);
        // A bowl of 200 points along y = 0.1 * x * x, from x -3 to 2.97.
        for (int i = 0; i < 200; ++i) bowl.emplace_back(0.03f * i - 3, 0.1f * std::pow(0.03f * i - 3, 2.f));
        return addBody2D(addPolylineCollider(make("Line", {0, height}), bowl, 0.23f).object(), {.mass = 5});
    };
    Body2D& lower = addLine(0.5f);
    Body2D& upper = addLine(1.5f);
    Body2D& ball = addBall({0, 3});
    steps(150);
    EXPECT_NEAR(lower.position().y, 0.23f, 0.03f);
    // More than the 0.46 of two radii, because equal bowls meet first at their steep ends. The
    // slope there is 0.6, and 0.46 * sqrt(1.36) is about 0.54.
    EXPECT_NEAR(upper.position().y - lower.position().y, 0.53f, 0.08f);
    EXPECT_NEAR(ball.position().y - upper.position().y, 0.73f, 0.08f);
}

TEST_F(Physics2D, BodiesBehaveAlikeUnderMirroredScaledAndMovingParents) {
    // The mirroring puts the head, at local x 100, one unit to the left of the trunk, at (4, 5).
    Object& mirror = make("Mirror", {5, 5}).setScale(Vec3{-0.01f, 0.01f, 0});
    Object& trunk = mirror.addChild("Trunk");
    Object& head = trunk.addChild("Head", Vec2{100, 0});
    addBoxCollider(trunk, {50, 50});
    addBody2D(head, {.gravityScale = 0});
    addBody2D(trunk, {.gravityScale = 0, .angularDamping = 0}).setVelocity({1, 0}).setAngularVelocity(90);
    steps(50);
    EXPECT_THAT(trunk.position(), IsNear(Vec2(6, 5), 1e-3f));
    // After a quarter turn to the left, the point one unit above the trunk lies one unit to its
    // left, at (5, 5).
    EXPECT_THAT(trunk.toWorld(Vec2{0, 100}), IsNear(Vec2(5, 5), 1e-3f));
    // The head has a body of its own, so it stays behind when its parent moves and turns.
    EXPECT_THAT(head.position(), IsNear(Vec2(4, 5), 1e-3f));
}

TEST_F(Physics2D, NonsenseNeverAborts) {
    const float nan = std::nanf("");
    addFloor();
    // Empty, collapsed, straight, thin, self-crossing, NaN, tiny and huge outlines. Nothing is
    // expected of the results; the test passes when the run gets to its end.
    const std::vector<std::vector<Vec2>> outlines{
        {},
        {{0, 0}, {0, 0}, {0, 0}},
        {{0, 0}, {1, 0}, {2, 0}},
        {{0, 0}, {5, 0}, {5, 1e-5f}},
        {{0, 0}, {1, 1}, {1, 0}, {0, 1}},
        {{0, 0}, {1, 0}, {1, 0}, {nan, 1}, {0, 1}},
        {{900, 0}, {900.002f, 0}, {900, 0.002f}},
        {{0, 0}, {1e30f, 0}, {0, 1e30f}},
    };
    std::vector<Body2D*> bodies;
    for (const auto& outline : outlines) {
        bodies.push_back(&addBody2D(addPolygonCollider(make("Polygon"), outline).object(), {.mass = 0}));
        bodies.push_back(&addBody2D(addPolylineCollider(make("Line"), outline, 0.1f).object(), {.continuous = true}));
        // The lower limit lies above the upper one on purpose.
        addHinge(bodies.back()->object(), {.connected = bodies.front(), .limits = HingeLimits{30, -30}});
    }
    addHinge(bodies[0]->object(), {.connected = bodies[0]});
    addDistanceJoint(bodies[1]->object(), {.connected = bodies[2], .length = -1});
    // The steps around each change let every value reach the simulation, and the final 1 brings
    // ordinary numbers after the NaN.
    for (const float value : {0.f, -1.f, 1e-9f, 1e30f, nan, 1.f}) {
        steps(3);
        for (Body2D* body : bodies) body->setVelocity({value, 0}).addTorque(value).setMass(value).setCentreOfMass({});
        steps(3);
        for (Body2D* body : bodies) body->object().setScale(Vec2{value, 1}).setPosition(Vec2{value, 0});
        physics2d::raycast({0, 0}, {value, value}, value);
    }
    steps(3);
}

TEST_F(Physics2D, BodiesAreDrawnBetweenStepsWithoutTheGameNoticing) {
    Body2D& ball = addBall({0, 0}, {.gravityScale = 0});
    ball.setVelocity({6, 0});
    frames(3);
    std::vector<float> drawn;
    for (int i = 0; i < 12; ++i) {
        // The position is blended only while the draw callback runs. After the frame it is back on
        // a whole step, a multiple of 6 * 0.02 = 0.12.
        application().frame(frameLength, [&] { drawn.push_back(ball.position().x); });
        EXPECT_EQ(physics::drawnPosition(ball.object()).x, drawn.back());
        EXPECT_NEAR(std::remainder(ball.position().x, 0.12f), 0, 1e-4f);
    }
    // Speed 6 over a sixtieth of a second makes even moves of 0.1, although some frames hold a
    // step and others do not.
    for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i] - drawn[i - 1], 0.1f, 1e-3f);
    ball.object().setPosition(Vec2{-7, 0});
    // A placed object is shown at its new place at once, without a glide from the old one.
    EXPECT_EQ(physics::drawnPosition(ball.object()).x, -7);
}

TEST_F(Physics2D, APileFallsTheSameWhateverCameBeforeAndWhetherDrawnOrNot) {
    const auto play = [&](int count, const Action& draw) {
        scenes::reload();
        frames();
        addFloor();
        std::vector<Body2D*> bodies;
        for (int i = 0; i < count; ++i) {
            Object& crate = make("Crate", {0.37f * (i % 4), 1 + 0.9f * i}).setLocalAngle(17 * i);
            bodies.push_back(&addBody2D(addBoxCollider(crate, {0.9f, 0.5f}).object()));
        }
        for (int i = 0; i < 200; ++i) application().frame(frameLength, draw);
        std::vector<Vec2> places;
        places.reserve(bodies.size());
        for (Body2D* body : bodies) places.push_back(body->position());
        return places;
    };
    const auto first = play(20, {});
    // A larger pile, other gravity and layers that no longer meet come between the two runs. Any
    // of it that outlived the reload would change the places, which are compared exactly.
    play(33, {});
    physics2d::setGravity({3, 3});
    physics::setLayersMeet(Layer(), Layer(), false);
    frames(2);
    EXPECT_EQ(play(20, [] {}), first);
}

TEST_F(Physics2D, AHingeDrivesToItsLimitAndBreaksWhenWeakened) {
    Body2D& arm = addBody2D(addBoxCollider(make("Arm", {1, 0}), {2, 0.2f}).object());
    // The anchor sits at the arm's left end, so it turns about the origin. At its limit of 90
    // degrees its centre stands at (0, 1).
    auto& hinge = addHinge(arm.object(), {.anchor = {-1, 0}, .motor = HingeMotor{180}, .limits = HingeLimits{0, 90}});
    const Ref<HingeJoint2D> handle = hinge;
    int breaks = 0;
    hinge.onBreak.subscribe(arm, [&] { ++breaks; });
    steps(150);
    EXPECT_NEAR(hinge.angle(), 90, 3);
    EXPECT_THAT(arm.position(), IsNear(Vec2(0, 1), 0.06f));
    // Far less than the pin needs to hold the arm, so the joint breaks, reports it once and is
    // gone, which empties the handle.
    hinge.setBreakForce(0.1f);
    steps(50);
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(handle);
    EXPECT_LT(arm.position().y, -2);
}

TEST_F(Physics2D, AWeightHangsFromAChainUntilALinkIsDestroyed) {
    Ref<Body2D> above = addBody2D(make("Hook"), {.type = BodyType::Static});
    for (int i = 0; i < 7; ++i) {
        Object& link = addBoxCollider(make("Link", {0, -0.5f * i - 0.25f}), {0.1f, 0.5f}).object();
        // Each link hangs by its top from the one before. Seven links of 0.5 reach down to y -3.5,
        // with the centre of the last at -3.25.
        addHinge(link, {.connected = above, .anchor = {0, 0.25f}});
        above = addBody2D(link);
    }
    Body2D& weight = addBall({0, -4}, {.mass = 5});
    // 0.75 below the last link's centre is y -4, the middle of the weight.
    auto& hinge = addHinge(weight.object(), {.connected = above, .connectedAnchor = Vec2{0, -0.75f}});
    steps(150);
    EXPECT_NEAR(weight.position().y, -4, 0.05f);
    above->object().destroy();
    steps(50);
    // The hinge outlives the link that it was tied to and then reports no connected body.
    EXPECT_EQ(hinge.connectedBody(), nullptr);
    EXPECT_LT(weight.position().y, -7);
}

TEST_F(Physics2D, RodsRopesAndSpringsHoldTheirLengths) {
    const auto hang = [](float x, float y, DistanceOptions2D options) -> Body2D& {
        Body2D& ball = addBall({x, y});
        // Each anchor is at y 0 straight above or below its ball. Without a length given, the rod
        // keeps its starting distance of 2.
        options.connectedAnchor = {x, 0};
        addDistanceJoint(ball.object(), options);
        return ball;
    };
    Body2D& rod = hang(0, 2, {});
    Body2D& rope = hang(3, 1, {.length = 2, .slack = true});
    Body2D& spring = hang(6, -2, {.frequency = 1, .dampingRatio = 0.7f});
    steps(150);
    EXPECT_NEAR(rod.position().y, 2, 0.01f);
    // The slack rope lets the ball drop from 1 above its anchor and catches it at 2 below.
    EXPECT_NEAR(rope.position().y, -2, 0.01f);
    // A spring of frequency f sags by g / (2 * pi * f)^2 under the weight, about 0.25 here.
    EXPECT_NEAR(spring.position().y, -2 - 9.81f / (4 * pi * pi), 0.02f);
}

} // namespace
} // namespace fb
