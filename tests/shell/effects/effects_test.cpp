/*
 * Runs drops, ropes, spinners and debug lines in an engine test scene and checks their state after
 * set waits. Drops are copies of a template, so defineTemplate must come before anything that
 * makes one.
 */
#include "engine/engine_test.hpp"
#include "shell/effects/gl_debug.hpp"
#include "shell/effects/liquid.hpp"
#include "shell/effects/movers.hpp"
#include "shell/effects/rope_pipe.hpp"

namespace fb {
namespace {

using Effects = EngineTest;
using State = DynamicParticle::STATES;

TEST_F(Effects, WaterThatMeetsLavaBecomesGasWithHalfItsLife) {
    DynamicParticle::defineTemplate();
    // With gravity off, falling neither parts the drops nor hides the rise that is checked below.
    physics2d::setGravity({0, 0});
    const auto drop = [](float x) -> Ref<DynamicParticle> {
        return instantiate(templates::require(DynamicParticle::templatePath), {x, 0, 0}).require<DynamicParticle>();
    };
    const Ref<DynamicParticle> water = drop(0);
    const Ref<DynamicParticle> lava = drop(0.2f);
    lava->SetState(State::LAVA);
    wait(1.4);
    EXPECT_EQ(water->currentState, State::GAS);
    EXPECT_GT(water->object().position().y, 1);
    wait(0.2);
    EXPECT_FALSE(water);
    EXPECT_EQ(lava->currentState, State::LAVA);
}

TEST_F(Effects, AGeneratorPoursADropEverySecondFrame) {
    DynamicParticle::defineTemplate();
    scene().addChild("Tap").add<ParticleGenerator>();
    wait(1);
    // Thirty drops in a second of 60 frames also means that none has gone by then.
    EXPECT_EQ(findAllTagged("DynamicParticle").size(), 30u);
}

TEST_F(Effects, ARopeSagsBetweenItsEnds) {
    LineRenderer& line = addLine(scene());
    auto& rope = line.object().add<RopePipeScript>();
    rope.StartPoint = scene().addChild("From", {-1, 0});
    rope.EndPoint = scene().addChild("To", {1, 0});
    // The ends are 2 units apart, so at 0.06 a segment the rope has slack only from 34 segments
    // on.
    rope.ropeSegLen = 0.06f;
    wait(5);
    EXPECT_EQ(Vec2{line.points.front()}, Vec2(-1, 0));
    EXPECT_LT(distance(Vec2{line.points.back()}, Vec2(1, 0)), 0.1f);
    EXPECT_LT(line.points[25].y, -0.8f);
}

TEST_F(Effects, OnlyARepeatingSpinnerKeepsTurning) {
    auto& once = scene().addChild("Once").add<RotateFidget>();
    auto& always = scene().addChild("Always").add<RotateFidget>();
    always.repeat = true;
    wait(5.5);
    EXPECT_FALSE(once.enabled());
    // Measured after 5.5 seconds, by when the spinner without repeat has switched itself off.
    const float before = always.object().angle();
    frames();
    EXPECT_GT(deltaAngle(before, always.object().angle()), 14);
}

TEST_F(Effects, DebugLinesLastTheirDuration) {
    auto& debug = scene().addChild("Debug").add<GLDebug>();
    GLDebug::DrawCube(Mat4{1}, {.duration = 1, .depthTest = true});
    GLDebug::DrawArrow({0, 0, 0}, {1, 0, 0});
    // The arrow makes three lines and by default has no depth test. The cube's twelve edges ask
    // for one and so go to the other list.
    EXPECT_EQ(debug.linesZOff.size(), 3u);
    // Without a duration the arrow is gone after this, while the cube stays for its one second.
    frames();
    EXPECT_EQ(debug.linesZOn.size(), 12u);
    EXPECT_TRUE(debug.linesZOff.empty());
    wait(1.1);
    EXPECT_TRUE(debug.linesZOn.empty());
}

} // namespace
} // namespace fb
