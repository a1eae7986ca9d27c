/*
 * Drives a run: the constructor enters the first scene, `frame` carries one frame through its
 * phases, and the destructor takes everything down. A normal frame goes from input through fixed
 * steps, updates, routines and late updates to drawing, and then `endFrame` destroys objects and
 * switches scenes. While paused, `frame` passes real time and serves the interface instead.
 */
#include "engine/host/application.hpp"

#include "engine/animation/system.hpp"
#include "engine/audio/system.hpp"
#include "engine/core/core.hpp"
#include "engine/core/system.hpp"
#include "engine/input/feed.hpp"
#include "engine/input/input.hpp"
#include "engine/input/system.hpp"
#include "engine/physics/smoothing.hpp"
#include "engine/physics2d/system.hpp"
#include "engine/physics3d/system.hpp"
#include "engine/render/system.hpp"
#include "engine/settings/settings.hpp"
#include "engine/settings/store.hpp"
#include "engine/tween/system.hpp"
#include "engine/ui/system.hpp"

namespace fb {
namespace {

void drawSmoothly(const Action& draw) {
    if (!draw) return;
    const physics::DrawnPoses betweenSteps;
    guarded("drawing", draw);
}

} // namespace

Application::Application(const LaunchOptions& options) {
    resetPerRunState();
    dice() = Random(options.seed);
    clock::setUnixTime(options.unixTime);
    if (options.beforeFirstScene) options.beforeFirstScene();

    // `load` just records the request, so `switchScene` is called here to enter the scene without
    // waiting for a frame's end. Scene 0 must be defined by now, which is what `beforeFirstScene`
    // is for.
    scenes::load(0);
    core::switchScene();
    core::announceScene();
    if (options.afterFirstScene) guarded("start-up", options.afterFirstScene);
    core::runStarts();
}

Application::~Application() {
    (*lifecycle::quitting)();
    // Before the save, so that settings written by components as they go are included.
    core::destroyEverything();
    settings::save();
    resetPerRunState();
}

void Application::frame(double realSeconds, const Action& draw) {
    (*lifecycle::hostFrame)();
    refreshPause();
    if (paused_) {
        clock::passRealTime(realSeconds);
        suspendedFrame(draw);
        return;
    }

    core::beginFrame(realSeconds);
    audio::beginFrame(realSeconds);
    input::beginFrame();
    // Before the fixed steps, since a game may read its touches there.
    ui::claimTouches();
    core::runStarts();
    while (core::nextFixedStep()) fixedStep();

    ui::dispatchPointers();
    input::touchColliders();
    core::runUpdates();

    core::resumeRoutines();
    tween::advance();
    animation::advance();

    core::runLateUpdates();
    ui::layOut();
    render::advance();

    drawSmoothly(draw);
    endFrame();
}

void Application::setBackground(bool background) {
    if (std::exchange(background_, background) == background) return;
    if (background) input::feed::cancelFingers();
    (*lifecycle::backgroundChanged)(background);
    refreshPause();
}

void Application::abandon() {
    setBackground(true);
    (*lifecycle::quitting)();
    // Last, after the pause and the listeners to the quit have had their chance to write.
    settings::Store::current().close();
}

void Application::refreshPause() {
    const bool paused = background_ || lifecycle::cover();
    // Takes two frames: with a finger down when a cover appears, this call returns with `paused_`
    // still false, and the next finds the touches lifted and pauses. In the background there is no
    // frame to wait for.
    if (paused && !paused_ && !background_ && !std::ranges::all_of(input::touches(), &input::Touch::lifted)) {
        // The game gets one more frame, to see its fingers lifted. Otherwise it would come back still holding them.
        input::feed::cancelFingers();
        return;
    }
    if (std::exchange(paused_, paused) == paused) return;
    (*lifecycle::pauseChanged)(paused);
    audio::setSuspended(paused);
    // After the listeners, so that what they store on a pause is saved.
    settings::save();
}

void Application::suspendedFrame(const Action& draw) {
    // In the background the input waits, so that the game learns on its return that the fingers were lifted.
    if (!background_) {
        input::beginFrame();
        ui::claimTouches();
        ui::dispatchPointers();
        ui::layOut();
    }
    drawSmoothly(draw);
    core::destroyDoomed();
    settings::save();
}

void Application::fixedStep() {
    physics::beginStep();
    core::runFixedUpdates();
    physics2d::step();
    physics3d::step();
    core::resumeAfterPhysics();
}

void Application::endFrame() {
    // First, so that what these routines destroy or request is handled in this same frame.
    core::resumeAtEndOfFrame();
    core::destroyDoomed();
    if (core::switchScene()) {
        core::announceScene();
        core::runStarts();
        // The new scene's starts may already have doomed objects.
        core::destroyDoomed();
    }
    audio::endFrame();
    settings::save();
}

} // namespace fb
