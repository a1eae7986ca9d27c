// Measures what only shows in a long sitting: the memory after three tours of every game, and the frame time after ten
// minutes of drawing on the blackboard.

#include "harness/player.hpp"
#include "shell/flow/scene_names.hpp"

#include <unistd.h>

#include <chrono>
#include <fstream>

namespace fb {
namespace {

constexpr float drawScale = 0.5f;

double residentMebibytes() {
    double pages = 0;
    // The first number of statm is the total size and the second the resident part, both in pages,
    // so the second read overwrites the first. With pages of 4096 bytes, 25600 of them give 100
    // MiB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double medianMilliseconds(const Action& work) {
    std::vector<double> times;
    // An odd count leaves one middle time: after sorting, index 30 has 30 times on each side, so a
    // few slow runs don't move the result.
    for (int i = 0; i < 61; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

class Sitting : public Harness {
public:
    void tourThreeTimes() {
        launch(shell::hubScene);
        for (int tour = 1; tour <= 3; ++tour) {
            std::string last;
            for (const std::string& scene : scenes::names()) {
                // `last` changes only on a visit, so a further level is compared with the level of
                // its game that was visited, and is passed over.
                if (findPlayer(scene) && !areLevelsOfOneGame(scene, last)) visit(last = scene);
            }
            // Each reading is taken with the hub open and the record emptied, so the three figures
            // compare like with like.
            visit(shell::hubScene);
            record.clear();
            fmt::print("after tour {}: {:.1f} MiB\n", tour, residentMebibytes());
        }
    }

    void drawForTenMinutes() {
        launch("BlackBoard");
        // The fixed seed gives the same series of strokes in each run.
        Random hand(1);
        const auto anywhere = [&] { return atScreen(hand.range(150.f, 930.f), hand.range(650.f, 1550.f)); };
        // The end is set once, before the first stroke, and checked between strokes, so the last
        // one may run past it. Emptying the record after each stroke keeps it from growing through
        // the sitting.
        for (const double end = time() + 600; time() < end; record.clear())
            drag({anywhere(), anywhere(), anywhere()}, 2);
        const double frame = medianMilliseconds([this] {
            frames();
            host.draw(drawScale);
        });
        const double reference = medianMilliseconds([this] { host.drawReference(drawScale); });
        fmt::print("blackboard after ten minutes: {:.2f} ms a frame, reference {:.2f} ms\n", frame, reference);
    }

private:
    void visit(const std::string& scene) {
        open(scene);
        for (int look = 0; look < 6; ++look) {
            wait(0.5);
            host.draw(drawScale);
        }
    }
};

} // namespace
} // namespace fb

int main() {
    fb::Sitting sitting;
    sitting.tourThreeTimes();
    if (fb::scenes::exists("BlackBoard")) sitting.drawForTenMinutes();
    for (const std::string& error : sitting.errors) fb::log::notice(error);
    // Only the errors gathered on the way decide the exit status; the memory and frame times are
    // printed without a limit.
    return sitting.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
