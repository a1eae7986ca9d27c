/*
 * Checks which contact events reach which listener, how often and in what order. Log components
 * write down what their objects hear, and the tests move, hide, reshape or destroy things between
 * steps and compare the lines. A contact may begin once and end once, however the shapes change in
 * between, and both sides must hear of it. Some tests change the world from inside a callback.
 */
#include "engine/tween/tween.hpp"
#include "fixture.hpp"

namespace fb {
namespace {

TEST_F(Physics2D, ALandingIsReportedOnceToBothSidesWithItsPointAndSpeed) {
    Log& floor = addFloor().add<Log>();
    Log& ball = addBall({2, 2.5f}).object().add<Log>();
    steps(200);
    EXPECT_THAT(ball.lines, ElementsAre("enter Floor"));
    EXPECT_THAT(floor.lines, ElementsAre("enter Ball"));
    EXPECT_THAT(ball.point, IsNear(Vec2(2, 0), 0.03f));
    EXPECT_THAT(ball.normal, IsNear(Vec2(0, 1), 1e-3f));
    // Each side gets the normal that points toward itself, so the floor's is the opposite of the
    // ball's.
    EXPECT_THAT(floor.normal, IsNear(Vec2(0, -1), 1e-3f));
    // The centre falls from 2.5 to 0.5, and sqrt(2 * 9.81 * 2) is about 6.3.
    EXPECT_NEAR(ball.speed, std::sqrt(2 * 9.81f * 2), 0.3f);
}

TEST_F(Physics2D, EveryBounceIsANewContact) {
    addFloor().require<BoxCollider>().setMaterial({.bounce = 0.9f});
    Log& ball = addBall({0, 1.5f}).object().add<Log>();
    // In these 1.6 seconds the ball lands after about 0.45 and 1.26; the third landing would come
    // near 2.
    steps(80);
    EXPECT_THAT(ball.lines, ElementsAre("enter Floor", "exit Floor", "enter Floor", "exit Floor"));
}

TEST_F(Physics2D, TriggerStayComesOnEveryStepForABodyAtRest) {
    addFloor();
    Log& zone = addBoxCollider(make("Zone", {0, 1.5f}), {2, 2}, {.trigger = true}).object().add<Log>();
    addBall({0, 0.5f});
    steps(200);
    // Reset only once the ball has had four seconds to come to rest, so the ten counted stays
    // belong to a still body.
    zone.stays = 0;
    steps(10);
    EXPECT_EQ(zone.stays, 10);
    EXPECT_THAT(zone.lines, ElementsAre("trigger enter Ball"));
}

TEST_F(Physics2D, AStillTriggerMeetsACrowdOfObstaclesThatAppearTogether) {
    Log& zone = addBoxCollider(make("Zone"), {2, 2}, {.trigger = true}).object().add<Log>();
    steps(2);
    for (int i = 0; i < 200; ++i) addBoxCollider(make("Box", {i, 0}), {0.5f, 0.5f});
    steps(2);
    // The zone ends at x 1 and the boxes are 0.5 wide, so just those at 0 and 1 reach into it.
    EXPECT_THAT(zone.lines, ElementsAre("trigger enter Box", "trigger enter Box"));
}

TEST_F(Physics2D, ChangingTypeOrShapeRepeatsNoBegin) {
    addFloor();
    Body2D& ball = addBall({0, 0.5f});
    Log& log = ball.object().add<Log>();
    for (int i = 0; i < 60; ++i) {
        steps();
        // Three steps of every seven are kinematic, and the radius grows as well. A contact that
        // was rebuilt on such a change would show up as further lines.
        ball.setType(i % 7 < 3 ? BodyType::Kinematic : BodyType::Dynamic);
        ball.object().require<CircleCollider>().setRadius(0.5f + 0.001f * i);
    }
    EXPECT_THAT(log.lines, ElementsAre("enter Floor"));
}

TEST_F(Physics2D, HidingEndsContactsAtOnceAndShowingBeginsThemAfresh) {
    Object& mark = addCircleCollider(make("Mark"), 1, {.trigger = true}).object();
    Log& own = mark.add<Log>();
    Log& pen = addCircleCollider(make("Pen"), 0.1f).object().add<Log>();
    steps();
    mark.setActive(false);
    // No step has run since the mark was hidden, so the exits must come from setActive itself.
    EXPECT_THAT(pen.take(), ElementsAre("trigger enter Mark", "trigger exit Mark"));
    EXPECT_THAT(own.take(), ElementsAre("trigger enter Pen", "trigger exit Pen"));
    mark.setActive(true);
    steps();
    mark.destroy();
    steps();
    // The mark's own log went with it, so only the pen can be asked.
    EXPECT_THAT(pen.take(), ElementsAre("trigger enter Mark", "trigger exit Mark"));
}

TEST_F(Physics2D, BothSidesHearTheEnterBeforeTheExitThatItCauses) {
    Log& first = addCircleCollider(make("First"), 1, {.trigger = true}).object().add<Log>();
    Log& second = addCircleCollider(make("Second"), 1).object().add<Log>();
    // The first listener hides itself while the enter is still being handed out. The second must
    // hear that enter before the exit which follows from it.
    first.whenEntered = [&] { first.object().setActive(false); };
    steps();
    EXPECT_THAT(second.lines, ElementsAre("trigger enter First", "trigger exit First"));
}

TEST_F(Physics2D, APenGoingRoundARingEntersAndLeavesItOnce) {
    make("Ring").add<PolygonCollider>(std::vector{circlePoints(40, 3), circlePoints(40, 2)},
                                      ColliderOptions2D{.trigger = true});
    Object& pen = addCircleCollider(make("Pen"), 0.05f).object();
    Log& log = pen.add<Log>();
    steps();
    // The pen starts in the hole, which must not count as part of the ring.
    EXPECT_THAT(log.lines, IsEmpty());
    // 120 places halfway between the two rims. Any inner seam of the ring's shape would show up as
    // extra enters and exits.
    for (const Vec2& point : circlePoints(120, 2.5f)) {
        pen.setPosition(point);
        steps();
    }
    pen.setPosition(Vec2{1.5f, 0});
    steps();
    EXPECT_THAT(log.lines, ElementsAre("trigger enter Ring", "trigger exit Ring"));
}

TEST_F(Physics2D, AContactNamesTheColliderAndReachesItsBody) {
    Object& log = make("Log");
    Log& heardByBody = addBody2D(log, {.type = BodyType::Kinematic}).object().add<Log>();
    Log& heardByKnife = addBoxCollider(log.addChild("Knife", Vec2{0, 2}), {0.2f, 2}).object().add<Log>();
    Log& wall = addBoxCollider(make("Wall", {-2, 0}), {1, 1}).object().add<Log>();
    steps();
    // A full turn and a quarter: the knife, two units above the log, ends up at (-2, 0), on the
    // wall.
    log.setLocalAngle(450);
    steps();
    // The wall is told the name of the collider's own object, while the parent that carries the
    // body hears of the contact too.
    EXPECT_THAT(wall.lines, ElementsAre("enter Knife"));
    EXPECT_THAT(heardByKnife.lines, ElementsAre("enter Wall"));
    EXPECT_THAT(heardByBody.lines, ElementsAre("enter Wall"));
}

TEST_F(Physics2D, AFastKnifeSticksInATurningLogFromInsideTheContact) {
    Body2D& log = addBall({0, 5}, {.type = BodyType::Kinematic});
    Body2D& knife = addBody2D(addBoxCollider(make("Knife"), {0.1f, 0.4f}).object(), {.continuous = true});
    Log& heard = knife.object().add<Log>();
    // Stops the knife, changes its type and gives it a new parent while the contact is still being
    // reported.
    heard.whenEntered = [&] { knife.stop().setType(BodyType::Kinematic).object().setParent(log.object()); };
    knife.addImpulse({0, 90});
    steps(10);
    // The log's lower edge is at y 4.5 and half the knife is 0.2, so it sticks at 4.3. Half a turn
    // later it stands as far above the centre, at 5.7.
    EXPECT_THAT(knife.position(), IsNear(Vec2(0, 4.3f), 0.05f));
    for (int angle = 10; angle <= 180; angle += 10) {
        log.object().setLocalAngle(angle);
        steps();
    }
    EXPECT_THAT(knife.position(), IsNear(Vec2(0, 5.7f), 0.05f));
    EXPECT_THAT(heard.lines, ElementsAre("enter Ball"));
}

TEST_F(Physics2D, FastThingsReportTheThinTriggersThatTheyCross) {
    Log& peg = addCircleCollider(make("Peg", {2, 0}), 0.02f, {.trigger = true}).object().add<Log>();
    auto& arm = addPolylineCollider(make("Arm"), {{0, 0}, {4, 2}}, 0, {.swept = true});
    steps(3);
    // At x 2 the line jumps from y 1 to y -1 and touches the peg in neither place; only the area
    // swept between them does.
    arm.setPoints({{0, 0}, {4, -2}});
    steps(2);
    EXPECT_THAT(peg.take(), ElementsAre("trigger enter Arm", "trigger exit Arm"));

    Body2D& bullet = addBall({2, 0.9f}, {.gravityScale = 0, .continuous = true});
    // The arm now passes below the peg and would stand in the bullet's way.
    arm.setEnabled(false);
    bullet.setVelocity({0, -90});
    // One step moves the ball 1.8, from y 0.9 to -0.9, and with radius 0.5 it is clear of the peg
    // at both ends.
    steps(3);
    EXPECT_THAT(peg.take(), ElementsAre("trigger enter Ball", "trigger exit Ball"));
}

TEST_F(Physics2D, LayersAndIgnoringTakeEffectOnBodiesAtRest) {
    Collider2D& floor = addFloor().require<BoxCollider>();
    // Each way cuts off the floor under a ball that already rests on it, without moving either of
    // them.
    const std::vector<std::function<void(Object&)>> ways{
        [](Object& ball) { ball.setLayer("Ignore Raycast"); },
        [](Object& ball) { physics::setLayersMeet(ball.setLayer("Ghost").layer(), Layer(), false); },
        [&](Object& ball) { floor.ignore(ball.require<CircleCollider>()); },
        [](Object& ball) { ball.require<CircleCollider>().setTrigger(true); },
    };
    for (const auto& letThrough : ways) {
        Log& log = addBall({0, 0.5f}).object().add<Log>();
        steps(100);
        letThrough(log.object());
        steps(50);
        EXPECT_LT(log.object().position().y, -2);
        // The second line, right after the enter; at throws if no exit was reported.
        EXPECT_EQ(log.lines.at(1), "exit Floor");
    }
}

TEST_F(Physics2D, AnEndingSceneReportsNoExits) {
    struct Strict : Component, ContactListener2D {
        void onTriggerExit(Collider2D&) override { ADD_FAILURE(); }
    };
    addCircleCollider(make("A"), 1, {.trigger = true}).object().add<Strict>();
    addCircleCollider(make("B"), 1).object().add<Strict>();
    // Sets up the overlap first; without it the reload would have no contact to end and the test
    // would prove nothing.
    steps();
    scenes::reload();
    steps();
}

TEST_F(Physics2D, CollidersCarriedByATweenAParentOrARectangleMeetAStillTrigger) {
    Log& zone = addBoxCollider(make("Zone"), {1, 1}, {.trigger = true}).object().add<Log>();
    Object& tweened = addCircleCollider(make("Tweened", {-5, 0}), 0.2f).object();
    Object& carrier = make("Carrier", {0, 5});
    addCircleCollider(carrier.addChild("Carried"), 0.2f);
    Object& panel = make("Panel", {3, 0});
    BoxCollider& grown = addRectCollider(panel.addChild("Grown"));
    panel.child("Grown").rect().setPlace({.at = {0, 0}, .size = {0.5f, 0.5f}});
    steps(2);
    // Asserted first, so that a later line can only come from a move made below. None of the three
    // colliders has a body that would report its motion.
    ASSERT_THAT(zone.lines, IsEmpty());

    tween::move(tweened, Vec2{0, 0}, 0.1f);
    steps(10);
    EXPECT_THAT(zone.lines, ElementsAre("trigger enter Tweened"));
    carrier.setPosition(Vec2{0.2f, 0});
    steps();
    EXPECT_THAT(zone.lines, ElementsAre("trigger enter Tweened", "trigger enter Carried"));
    // The panel is at x 3, so a width of 6.5 brings the left edge to -0.25, inside the zone that
    // ends at 0.5.
    grown.object().rect().setSize({6.5f, 0.5f});
    steps();
    EXPECT_THAT(zone.lines, ElementsAre("trigger enter Tweened", "trigger enter Carried", "trigger enter Grown"));
}

} // namespace
} // namespace fb
