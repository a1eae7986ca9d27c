/*
 * Checks how an Animator plays clips on an object: triggers, parameters, events, speed, and what
 * disabling or hiding does. Most clips turn the box evenly over one second, so its angle tells how
 * much clip time has passed.
 */
#include "engine/animation/animation.hpp"
#include "engine/engine_test.hpp"

namespace fb {
namespace {

struct Picture : Component {
    Color color() const { return tint; }
    void setColor(Color value) { tint = value; }
    const Sprite& sprite() const { return shown; }
    void setSprite(Sprite value) { shown = std::move(value); }
    void count() { ++events; }

    Color tint;
    Sprite shown;
    int events = 0;
};

struct AnimatorTest : EngineTest {
    static Clip swing(float to) { return Clip().angle({{0, 0}, {1, to, Ease::Linear}}); }

    // Must stay above picture, which is added to it.
    Object& box = scene().addChild("Box");
    Picture& picture = box.add<Picture>();
};

TEST_F(AnimatorTest, ATriggerPlaysItsClipOnceAndPutsThePoseBack) {
    box.setScale(2);
    Animator& animator =
        box.add<Animator>().onTrigger("Hit", swing(40).scale({{0, 1}, {0.5f, 3}}).event(1, picture, &Picture::count));
    animator.setTrigger("Hit");
    wait(0.5);
    EXPECT_NEAR(box.localAngle(), 20, 0.01f);
    // The clip's scale multiplies the object's own: 2 * 3 = 6 at half a second.
    EXPECT_EQ(box.scale(), Vec3(6));
    wait(3);
    EXPECT_EQ(animator.state(), "Default");
    EXPECT_EQ(box.localAngle(), 0);
    EXPECT_EQ(box.scale(), Vec3(2));
    EXPECT_EQ(picture.events, 1);
}

TEST_F(AnimatorTest, AParameterChoosesTheIdleClipAndATriggerInterruptsIt) {
    Animator& animator =
        box.add<Animator>().onValue("mood", 1, swing(10)).onValue("mood", 2, swing(20)).onTrigger("Shoot", swing(90));
    animator.setInt("mood", 1);
    wait(1);
    animator.setInt("mood", 2);
    wait(1);
    EXPECT_EQ(box.localAngle(), 20);
    animator.setTrigger("Shoot");
    wait(0.5);
    EXPECT_NEAR(box.localAngle(), 45, 0.01f);
    wait(0.6);
    // The one-second trigger clip has ended after 1.1 s, and mood is still 2, so its idle clip
    // returns.
    EXPECT_EQ(animator.state(), "mood2");
}

TEST_F(AnimatorTest, EventsComeOncePerLapEvenWhenAFrameSpansSeveral) {
    const Clip clip = Clip().loop().event(0, picture, &Picture::count).event(0.1f, picture, &Picture::count);
    Animator& animator = box.add<Animator>(clip);
    wait(0.55);
    // Laps last 0.1 s. By 0.55 s six have started and five have ended, which makes 6 + 5 = 11
    // events. The single advance of one second then adds ten laps of two events, giving 31.
    EXPECT_EQ(picture.events, 11);
    animator.advance(1);
    EXPECT_EQ(picture.events, 31);
}

TEST_F(AnimatorTest, PlayingFromATimeSkipsEarlierEventsAndSpeedZeroScrubs) {
    Animator& animator = box.add<Animator>().addState(swing(100).setName("Peel").event(0.2f, picture, &Picture::count));
    // Starting at 0.5 passes over the event at 0.2, and speed 0 holds the pose there. At speed 2
    // the remaining half takes 0.25 s.
    animator.setSpeed(0).play("Peel", 0.5f);
    wait(1);
    EXPECT_NEAR(box.localAngle(), 50, 0.01f);
    animator.setSpeed(2);
    wait(0.25);
    EXPECT_EQ(box.localAngle(), 100);
    EXPECT_EQ(picture.events, 0);
    EXPECT_THROW(animator.play("Typo"), std::invalid_argument);
}

TEST_F(AnimatorTest, DisablingFreezesAndHidingStartsOver) {
    Animator& animator = box.add<Animator>(swing(100)).setUnscaled();
    clock::setTimeScale(0);
    wait(0.5);
    animator.setEnabled(false);
    wait(1);
    animator.setEnabled(true);
    wait(0.25);
    // The disabled second does not count: 0.5 + 0.25 s of play gives 75 degrees.
    EXPECT_NEAR(box.localAngle(), 75, 0.01f);
    box.setActive(false).setActive(true);
    wait(0.1);
    EXPECT_NEAR(box.localAngle(), 10, 0.01f);
}

TEST_F(AnimatorTest, AnEventMayHideTheObjectWhichDropsTheLaterEvents) {
    // Both events fall at the same time, so the order in which they were added decides that the
    // hiding comes first.
    box.add<Animator>(swing(10).event(1, [this] { box.setActive(false); }).event(1, picture, &Picture::count));
    wait(2);
    EXPECT_FALSE(box.isActive());
    EXPECT_EQ(picture.events, 0);
}

TEST_F(AnimatorTest, TracksReachChildrenAndComponentsAndOutliveThem) {
    Object& spark = box.addChild("Spark");
    const Sprite lit(Texture::create(1, 1));
    Clip clip;
    clip.offset({{0, {0, 0}}, {1, {0, 2}}}).alpha(picture, {{0, 1}, {1, 0}}).sprite(picture, {{0, {}}, {0.4f, lit}});
    clip.on(spark).active({{0, true}, {0.4f, false}});
    Animator& animator = box.add<Animator>(clip);
    wait(0.5);
    EXPECT_NEAR(picture.tint.a, 0.5f, 0.01f);
    EXPECT_EQ(picture.shown, lit);
    EXPECT_FALSE(spark.isActive());

    // The clip still has a track for this child, and playing on must cope with its absence.
    spark.destroy();
    box.setPosition(Vec2{5, 5});
    wait(1);
    // The offset is added to the position set meanwhile: 5 + 2 = 7.
    EXPECT_EQ(box.position(), Vec3(5, 7, 0));
    animator.reset();
    EXPECT_EQ(box.position(), Vec3(5, 5, 0));
    frames();
}

} // namespace
} // namespace fb
