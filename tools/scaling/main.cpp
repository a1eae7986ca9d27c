// Shows how the engine's cost grows with ten times the moving sprites, tweens or routines.

#include "engine/core/core.hpp"
#include "engine/host/application.hpp"
#include "engine/host/headless_host.hpp"
#include "engine/render/render.hpp"
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <ctime>
#include <limits>

namespace fb {
namespace {

constexpr int few = 1'000;
constexpr int many = 10'000;
constexpr int repeats = 4;
constexpr int rounds = 3;
constexpr int framesPerRound = 30;
constexpr double frameLength = 1.0 / 60;
constexpr float pictureScale = 0.5f;
// Cost in proportion to the count would grow 10 times, so 12 leaves some room, while cost that
// grows with the square would come near 100.
constexpr double allowedGrowth = 12;
// Holds for the large load: 10,000 sprites of one picture must go out in at most four calls, so a
// call for each sprite would fail by far.
constexpr int allowedDrawCalls = 4;

// Turns its place about the parent's origin, which keeps the distance, so the sprites go on moving
// each frame without drifting out of the circle they were strewn in.
class Orbiter : public Component {
    void update() override { object().setLocalPosition(rotated(Vec2{object().localPosition()}, 30 * clock::delta())); }
};

// Never finishes: the routine makes one small move, then waits for the next frame, so each object
// keeps one routine alive throughout the measurement.
class Stepper : public Component {
    void start() override { run(step()); }

    Routine step() {
        while (true) {
            object().moveBy(Vec2{0.01f, 0});
            co_await nextFrame();
        }
    }
};

struct Load {
    const char* name;
    void (*addOne)(Object& scene);
    // Where this is false nothing is drawn, the draw calls stay at 0 and their limit is met
    // without a test.
    bool drawn;
};

constexpr Load loads[]{
    {"sprites",
     [](Object& scene) {
         addSprite(scene, "kit/dot", {.at = dice().insideCircle() * 5.f, .width = 0.2f}).object().add<Orbiter>();
     },
     true},
    {"tweens",
     [](Object& scene) { tween::move(scene.addChild("Mover"), Vec2{1, 1}, 1).loops(tween::forever, Loop::Yoyo); },
     false},
    {"routines", [](Object& scene) { scene.addChild("Stepper").add<Stepper>(); }, false},
};

struct Cost {
    // Starts at the largest value, so that the first measured time replaces it in any `std::min`.
    double milliseconds = std::numeric_limits<double>::max();
    int drawCalls = 0;

    static bool lessTime(const Cost& a, const Cost& b) { return a.milliseconds < b.milliseconds; }
};

/// Processor time for a frame in the best round, which other work on the machine disturbs the least.
Cost measure(const Load& load, int count, HeadlessHost& host) {
    // Each measurement has an application of its own, which ends with the function; the host is
    // shared by them all.
    Application app({.beforeFirstScene = [] {
        scenes::setBuildOrder({"Load"});
        scenes::define("Load", [](Object& scene) { addCamera(scene); });
    }});
    // The objects are made before the clock is first read, so creating them isn't counted.
    for (int made = 0; made < count; ++made) load.addOne(scenes::root());

    Cost cost;
    for (int round = 0; round < rounds; ++round) {
        const std::clock_t start = std::clock();
        for (int frame = 0; frame < framesPerRound; ++frame) {
            app.frame(frameLength);
            if (load.drawn) cost.drawCalls = host.draw(pictureScale).drawCalls;
        }
        const double spent = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        // A round that took 45 ms for its 30 frames counts as 1.5 ms a frame.
        cost.milliseconds = std::min(cost.milliseconds, spent / framesPerRound);
    }
    return cost;
}

} // namespace
} // namespace fb

int main() {
    using namespace fb;
    HeadlessHost host;
    bool withinLimits = true;
    for (const Load& load : loads) {
        // The two sizes take turns, so that a change in the machine's other work falls on both alike.
        Cost small;
        Cost large;
        for (int repeat = 0; repeat < repeats; ++repeat) {
            // Keeps the whole cost of the faster measurement, its draw calls included. With four
            // repeats of three rounds, the time left is the best of twelve rounds.
            small = std::min(small, measure(load, few, host), &Cost::lessTime);
            large = std::min(large, measure(load, many, host), &Cost::lessTime);
        }
        const double growth = large.milliseconds / small.milliseconds;
        fmt::print("{:9} {}: {:7.3f} ms   {}: {:7.3f} ms   growth {:4.1f}   draw calls {}\n", load.name, few,
                   small.milliseconds, many, large.milliseconds, growth, large.drawCalls);
        // One load over a limit makes the result false for good, yet the loads after it are still
        // measured and printed. From 0.5 ms to 5.5 ms is a growth of 11, which passes.
        withinLimits = withinLimits && growth <= allowedGrowth && large.drawCalls <= allowedDrawCalls;
    }
    return withinLimits ? 0 : 1;
}
