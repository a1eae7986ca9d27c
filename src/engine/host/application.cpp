#include "engine/host/application.hpp"

#include "engine/core/core.hpp"
#include "engine/core/system.hpp"

namespace fb {

Application::Application(const LaunchOptions& options) {
    resetPerRunState();
    dice() = Random(options.seed);
    clock::setUnixTime(options.unixTime);
    if (options.beforeFirstScene) options.beforeFirstScene();

    scenes::load(0);
    core::switchScene();
    core::announceScene();
    if (options.afterFirstScene) guarded("start-up", options.afterFirstScene);
    core::runStarts();
}

Application::~Application() {
    (*lifecycle::quitting)();
    core::destroyEverything();
    resetPerRunState();
}

void Application::frame(double realSeconds, const Action& draw) {
    core::beginFrame(realSeconds);
    core::runStarts();
    while (core::nextFixedStep()) fixedStep();

    core::runUpdates();

    core::resumeRoutines();

    core::runLateUpdates();

    if (draw) guarded("drawing", draw);
    endFrame();
}

void Application::fixedStep() {
    core::runFixedUpdates();
    core::resumeAfterPhysics();
}

void Application::endFrame() {
    core::resumeAtEndOfFrame();
    core::destroyDoomed();
    if (core::switchScene()) {
        core::announceScene();
        core::runStarts();
        core::destroyDoomed();
    }
}

} // namespace fb
