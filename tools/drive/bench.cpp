/*
 * Times one round of each chosen scene in a process of its own and prints a line of figures for
 * it. The session's frames pass through advance(), which sorts their times into simulation, whole
 * drawn frames and loads while measuring_ is set. A fixed reference drawing is timed before and
 * after the round, so that figures can be set against the speed of the machine at that moment.
 */
#include "drive/output.hpp"
#include "drive/session.hpp"
#include "shell/flow/scene_names.hpp"

#include <sys/resource.h>

#include <chrono>
#include <numeric>

namespace fb::drive {
namespace {

constexpr float drawScale = 0.5f;
constexpr int referenceFrames = 30;
constexpr double idleSeconds = 3;
/// After each batch of this many drawn frames, one more frame is left out between two, so a long round stays quick.
constexpr std::size_t framesPerBatch = 100;

double millisecondsOf(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    // The index is cut down to a whole number: of 100 samples, a share of 0.99 gives 98.01 and so
    // the second largest; of 4 samples, 0.5 gives the lower of the middle two.
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kibibytes. It is the peak of the whole process, warm-up included.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

class Bench : public Session {
public:
    using Session::Session;

    bool measure(const Round& round) {
        warmUp();
        round.launch(*this);
        // The warm-up has already been in the hub, so the hub's own load is measured on a reload.
        if (round.scene == shell::hubScene) {
            scenes::reload();
            waitForLoad();
        }
        // This draws without advance(), so lastFrameTime_ still holds the last frame of the launch
        // or reload when the load time is worked out below.
        timeReference();

        // A load lasts until the scene has been drawn once, since that is when its pictures are decoded.
        loadTime_ = lastFrameTime_ + millisecondsOf([this] { host.draw(drawScale); });
        measuring_ = true;
        // A scene without a player counts as played and is measured while it idles.
        const bool played = !findPlayer(scenes::activeName()) || playOneRound() != PlayResult::Failed;
        // Load frames are not in simTimes_, so this compares the simulated time of ordinary
        // frames. A round shorter than three seconds gets three more, which gives the averages
        // enough samples.
        if (simTimes_.size() * frameLength < idleSeconds) wait(idleSeconds);
        measuring_ = false;
        timeReference();
        return played;
    }

    void report(const std::string& scene) const {
        const double simTotal = std::accumulate(simTimes_.begin(), simTimes_.end(), 0.0);
        printResult("bench", {{"scene", scene},
                              number("sim_ms", simTotal / std::max<std::size_t>(simTimes_.size(), 1), 3),
                              number("frame_ms", percentile(frameTimes_, 0.5), 3),
                              number("frame_p99_ms", percentile(frameTimes_, 0.99), 3),
                              number("load_ms", loadTime_, 3),
                              number("draw_calls", drawCalls_),
                              number("rss_mib", peakMebibytes(), 1),
                              number("reference_ms", percentile(referenceTimes_, 0.5), 3)});
    }

private:
    /// A player comes from the hub, so the graphics are up and the common shaders compiled before any game loads.
    void warmUp() {
        launch(shell::hubScene);
        host.draw(drawScale);
        quit();
        // What the warm-up stored must not reach the measured round.
        store.clear();
    }

    void timeReference() {
        // One untimed drawing first, so that the cost of the first use stays out of the samples.
        host.drawReference(drawScale);
        for (int frame = 0; frame < referenceFrames; ++frame) {
            referenceTimes_.push_back(millisecondsOf([this] { host.drawReference(drawScale); }));
        }
    }

    void advance(Application& application, double seconds) override {
        // Up to 100 drawn frames the quotient is 0 and each frame is drawn; from 100 to 199 it is
        // 1, so every second one is, and from 200 every third. undrawn_ grows only while
        // measuring.
        const bool draws = measuring_ && ++undrawn_ > frameTimes_.size() / framesPerBatch;
        const int loadsBefore = sceneLoads();
        double drawTime = 0;
        const Action draw = [&] {
            drawTime = millisecondsOf([this] { drawCalls_ = std::max(drawCalls_, host.draw(drawScale).drawCalls); });
        };
        lastFrameTime_ = millisecondsOf([&] { application.frame(seconds, draws ? draw : Action()); });
        if (!measuring_) return;
        if (sceneLoads() != loadsBefore) {
            // The frame's own drawing is taken off before `draw` runs again and overwrites
            // drawTime. The new scene's drawing is then added, even if this frame was not due to
            // be drawn. The longest load of the round is kept.
            const double loading = lastFrameTime_ - drawTime;
            loadTime_ = std::max(loadTime_, loading + millisecondsOf(draw));
            return;
        }
        // drawTime is 0 on a frame that was not drawn, so its whole time counts as simulation.
        simTimes_.push_back(lastFrameTime_ - drawTime);
        if (draws) {
            frameTimes_.push_back(lastFrameTime_);
            undrawn_ = 0;
        }
    }

    bool measuring_ = false;
    std::size_t undrawn_ = 0;
    double lastFrameTime_ = 0;
    double loadTime_ = 0;
    int drawCalls_ = 0;
    std::vector<double> simTimes_;
    std::vector<double> frameTimes_;
    std::vector<double> referenceTimes_;
};

bool measure(const Round& round, std::uint64_t seed) {
    Bench game(seed);
    bool played = false;
    if (!game.attempt([&] { played = game.measure(round); })) return false;
    game.report(round.scene);
    if (!played) printError(fmt::format("The player of {} failed", round.scene));
    return played;
}

} // namespace

bool bench(const Options& options) {
    std::vector<Job> jobs;
    for (const std::string& scene : chosenScenes(options, true)) {
        const Round round = roundsOf(scene, options).front();
        jobs.push_back(
            {[round, seed = options.seed] { return measure(round, seed); },
             [scene](const std::string& cause) { printError(fmt::format("{} crashed: {}", scene, cause)); }});
    }
    // One process at a time, whatever options.jobs says, since scenes running side by side would
    // slow each other's frames.
    return runJobs(jobs, 1).failed == 0;
}

} // namespace fb::drive
