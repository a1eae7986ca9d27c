/*
 * Lets particle systems run for a set time and counts the particles alive at chosen moments. The
 * options fix rate, bursts, life and speed, so each count follows from simple sums. The waits fall
 * between two bursts, never on one, so that the length of a frame cannot change the result.
 */
#include "engine/engine_test.hpp"
#include "engine/particles/particles.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui.hpp"

namespace fb {
namespace {

using ParticleTest = EngineTest;

TEST_F(ParticleTest, TheRateCanChangeWhileItRunsAndStoppingLetsParticlesLiveOn) {
    Random untouched = dice();
    ParticleSystem& spray = addParticles(scene(), "Spray", {.rate = 30, .life = 3});
    wait(1);
    spray.options.rate = 100;
    wait(1);
    spray.stop();
    wait(0.5);
    // The first second gives 30 and the next 100. The oldest is 2.5 seconds old by now and lives
    // for 3, so none has died.
    EXPECT_NEAR(spray.particles().size(), 130, 1);
    wait(3);
    EXPECT_FALSE(spray.isPlaying());
    // The copy made at the start still agrees, so the particles drew nothing from the game's own
    // dice.
    EXPECT_EQ(dice().bits(), untouched.bits());
}

TEST_F(ParticleTest, BurstsComeOnTimeFromWhereItWasLastPlacedAndThenItRemovesItself) {
    const Ref<ParticleSystem> effect =
        addParticles(scene(), "Pop", {.burst = 5, .laterBursts = {{0.5f, 3}}, .speed = 0, .destroyWhenDone = true});
    // Moved after it was added but before its first frame, so the burst has to start here. At
    // speed 0 the particles then stay where they were born.
    effect->object().setPosition(Vec2{3, 4});
    wait(0.4);
    ASSERT_EQ(effect->particles().size(), 5u);
    EXPECT_EQ(effect->particles()[0].position, Vec3(3, 4, 0));
    wait(0.4);
    EXPECT_EQ(effect->particles().size(), 8u);
    wait(1);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleTest, ALoopRepeatsItsBurstAndHidingClearsIt) {
    clock::setTimeScale(0);
    ParticleSystem& pulse =
        addParticles(scene(), "Pulse", {.burst = 2, .duration = 0.5f, .loop = true, .life = 9, .unscaled = true});
    wait(1.7);
    // Bursts of 2 came at 0, 0.5, 1 and 1.5 seconds, although the game's time scale is 0.
    EXPECT_EQ(pulse.particles().size(), 8u);
    pulse.object().setActive(false).setActive(true);
    frames();
    EXPECT_EQ(pulse.particles().size(), 2u);
}

TEST_F(ParticleTest, OnACanvasItMovesInPixelsHoweverTheCanvasIsScaled) {
    addCamera(scene());
    Canvas& canvas = addCanvas(scene(), "Canvas", {.mode = CanvasMode::Camera});
    ParticleSystem& jet =
        addParticles(canvas, "Jet", {.burst = 1, .shape = EmitShape::Fan, .spread = 0, .life = 2, .speed = 300});
    jet.object().setLocalPosition(Vec2{100, 0});
    frames();
    wait(1);
    // One second at 300 pixels a second, straight up from x 100 because the spread is 0.
    EXPECT_NEAR(distance(jet.particles()[0].position, Vec3(100, 300, 0)), 0, 0.5f);
    EXPECT_FALSE(jet.isShownBy(Camera::main()));
}

} // namespace
} // namespace fb
