/*
 * Runs the whole application for a test, frame by frame on simulated time. Every wait ends up in
 * `step`, which advances the harness's own time and runs one frame, and `frames` adds the handling
 * of advertisements and the idle panel. Scenes, sounds and faults go to the journal, whose entries
 * are passed to `record`. The harness outlives the application, so a test can quit and launch
 * again with the same store and a clock that has moved on.
 */
#include "harness/harness.hpp"

#include "app/launch.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/feed.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/system.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/flow/scene_names.hpp"
#include "shell/install.hpp"

#include <cxxabi.h>

#include <stdexcept>

namespace fb {
namespace {

constexpr auto acceptButton = "Accept";
// The limits count simulated seconds, so a slow machine does not reach them sooner.
constexpr double startUpLimit = 60;
constexpr double loadLimit = 30;
constexpr double coverLimit = 30;
constexpr double secondsPerDay = 24 * 60 * 60;

[[noreturn]] void giveUp(const std::string& what, double limit) {
    throw std::runtime_error(fmt::format("Waited {} s in vain for {} in {}", limit, what, scenes::activeName()));
}

} // namespace

Harness::Harness(std::uint64_t seed, const std::string& dataDirectory) : store(dataDirectory), seed_(seed) {
    journal.listen([this](const platform::JournalEntry& entry) { record.add(entry); });
    // A fault does not stop the run. It is kept in `errors` and also journalled, so that its place
    // among the other events can be seen.
    log::setFaultHandler([this](const std::string& text) {
        errors.push_back(text);
        journal.record("error", {{"text", text}});
    });
}

Harness::~Harness() {
    // Quits while the handler is still set, so faults during the shutdown are kept. The handler
    // holds `this` and must not outlive the harness.
    quit();
    log::setFaultHandler({});
}

void Harness::launch() {
    quit();
    LaunchOptions options = app::collection({.journal = journal, .scenario = scenario, .unattended = unattended});
    // Each launch takes the next seed: launches differ from one another, yet a harness with the
    // same first seed repeats the same series.
    options.seed = seed_++;
    options.unixTime = unixTimeAtStart_ + time_;
    // The former hook is copied into the new one before it is replaced. Watching starts first, so
    // that the first scene and its sounds are recorded too.
    options.beforeFirstScene = [this, install = options.beforeFirstScene] {
        watchTheRun();
        install();
        if (onLaunch) onLaunch();
    };
    application_.emplace(options);
}

void Harness::watchTheRun() {
    scenes::loaded->subscribe([this](const std::string& name) {
        // The loading scene is journalled but not counted, or `waitForLoad` would end before the
        // wanted scene is there.
        if (name != shell::loadingScene) ++sceneLoads_;
        journal.record("scene", {{"name", name}});
    });
    audio::clipStarted->subscribe([this](AudioClip clip, float volume) {
        if (volume > 0) journal.record("sound", {{"clip", clip.name()}});
    });
}

void Harness::launch(const std::string& scene) {
    launch();
    app::requireScene(scene);
    runToHub();
    open(scene);
}

void Harness::runToHub() {
    const double deadline = time_ + startUpLimit;
    bool accepted = false;
    while (!shell::isHubRevealed() || lifecycle::cover()) {
        if (time_ > deadline) giveUp("the end of the splash", startUpLimit);
        // Nobody watches the splash, so it goes by in the longest frames that the engine takes.
        step(clock::longestDelta);
        // Searched for until it has been tapped once, and not again after that.
        Object* accept = accepted ? nullptr : findObject(acceptButton);
        if (accept && isReachable(*accept)) {
            tap(accept);
            accepted = true;
        }
    }
}

void Harness::open(const std::string& scene) {
    app::requireScene(scene);
    // Only the hub is left alone when it is already active. Any other scene is loaded again, even
    // if it is the current one.
    if (scene == shell::hubScene && scenes::activeName() == scene) return;
    shell::openScene(scene);
    waitForLoad(loadLimit);
}

void Harness::quit() {
    if (!application_) return;
    // The application goes to the background before it is destroyed, as it would on a device, and
    // can save its state there.
    application_->setBackground(true);
    application_.reset();
    fingers_.clear();
}

void Harness::step(double seconds) {
    // Time passes even when nothing runs: after a `quit`, a wait of 5 s makes the next launch
    // start 5 s later.
    time_ += seconds;
    if (!application_) return;
    if (application_->inBackground()) {
        // In the background no frame runs, and only the real-time clock moves on.
        clock::passRealTime(seconds);
        return;
    }
    runFrame(*application_, seconds);
    // The request is met after the frame has returned, since quitting destroys the application
    // that ran it.
    if (lifecycle::quitRequested()) quit();
}

void Harness::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        step(frameLength);
        // The step may have ended the application, so this is checked anew for each frame.
        if (!ridesOutAds || !application_ || application_->inBackground()) continue;
        // The frames spent here are not part of `count`, so a wait with an advertisement in it
        // takes longer than it says.
        rideOutCover();
        closeIdlePanel();
    }
}

void Harness::rideOutCover() {
    const double deadline = time_ + coverLimit;
    while (lifecycle::cover()) {
        if (time_ > deadline) giveUp("the end of an advertisement", coverLimit);
        step(frameLength);
    }
}

void Harness::closeIdlePanel() {
    const Ref<GameManager> manager = GameManager::Instance;
    // The panel is left open while a finger is down, because closing it uses finger 0 and would
    // disturb the gesture.
    if (!manager || !manager->MrecIdlePanal || !manager->MrecIdlePanal->isActive() || !fingers_.empty()) return;
    const Button* close = manager->MrecIdlePanal->getInChildren<Button>();
    if (!close || !isReachable(close->object())) return;
    // Feeds the input and steps directly. Going through `frames` would lead back into this method.
    input::feed::fingerDown(0, Spot(close).point);
    input::feed::fingerUp(0);
    while (!input::feed::drained()) step(frameLength);
}

void Harness::wait(double seconds) {
    // Rounds up to whole frames. The small deduction absorbs rounding errors: at 60 frames per
    // second, a quotient of 6.0000001 gives 6 frames and not 7.
    frames(static_cast<int>(std::ceil(seconds / frameLength - 1e-3)));
}

bool Harness::waitUntil(const Condition& condition, double limit) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (double waited = 0; !condition(); waited += frameLength) {
        if (waited >= limit) return false;
        frames();
    }
    return true;
}

void Harness::waitFor(const std::string& what, const Condition& condition, double limit) {
    if (!waitUntil(condition, limit)) giveUp(what, limit);
}

Object& Harness::waitFor(const std::string& name, double limit) {
    Object* found = nullptr;
    const auto inReach = [&] {
        // Looked up again in each frame, because the object may appear late or be replaced. The
        // one returned is from the check that succeeded, with no frame in between.
        found = findShown(name);
        return found && isReachable(*found);
    };
    waitFor('"' + name + '"', inReach, limit);
    return *found;
}

// The note of a load caused by lifting a finger is used up by the exchange and counts only if no
// time has passed since. Otherwise the wait needs a load that comes after this call.
void Harness::waitForLoad(double limit) {
    // The tap just before this call may have brought the scene already.
    if (std::exchange(loadedByLiftAt_, -1) == time_) return;
    waitFor("a scene to load", [this, before = sceneLoads_] { return sceneLoads_ > before; }, limit);
}

Application& Harness::application() {
    if (!application_) throw std::logic_error("The game is not running: it has not been launched or it has quit");
    return *application_;
}

void Harness::background() {
    application().setBackground(true);
    fingers_.clear();
}

void Harness::foreground() {
    application().setBackground(false);
}

void Harness::skipDays(int days) {
    // Moves the base for later launches as well as the running clock. Without the first, the next
    // launch would fall back by the skipped days.
    unixTimeAtStart_ += days * secondsPerDay;
    clock::setUnixTime(clock::unixTime() + days * secondsPerDay);
}

void Harness::shot(const std::string& file) {
    picture().savePng(file);
}

render::Screenshot Harness::picture(float scale) {
    // A scene that was loaded at the end of the last frame has not been laid out yet.
    ui::layOut();
    return host.picture(scale);
}

void Harness::throwMissing(const std::type_info& type) {
    // The demangled name is allocated with `malloc`, hence `std::free` as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw std::runtime_error(fmt::format("There is no active {} in {}", name.get(), scenes::activeName()));
}

} // namespace fb
