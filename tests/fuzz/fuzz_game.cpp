#include "fuzz/fuzz.hpp"

#include "harness/harness.hpp"

#include <algorithm>

namespace fb::fuzz {

Harness& game() {
    // Never destroyed: ending a run at exit would reach tables of the game that are already gone.
    static Harness& harness = *new Harness;
    return harness;
}

namespace {

bool namesOneOf(const std::string& fault, const std::vector<std::string>& files) {
    return std::ranges::any_of(files, [&](const std::string& file) { return fault.find(file) != std::string::npos; });
}

} // namespace

void checkFaults(const std::vector<std::string>& files) {
    // Once a file has been refused, what could not be built from it may fail in turn.
    const std::vector<std::string> faults = std::exchange(game().errors, {});
    if (!faults.empty() && !namesOneOf(faults.front(), files)) finding(faults.front());
}

void playAfresh(const std::string& scene, const std::vector<std::string>& files) {
    playAfresh(
        [&](Harness& harness) {
            harness.launch(scene);
            harness.wait(1);
        },
        files);
}

void playAfresh(const std::function<void(Harness&)>& play, const std::vector<std::string>& files) {
    Harness& harness = game();
    harness.quit();
    harness.store.clear();
    harness.scenario = {};
    harness.record.clear();
    try {
        play(harness);
    } catch (const std::exception& stopped) {
        // The harness gives up on a scene that never comes. That is sound only after an error that names a file.
        if (!std::ranges::any_of(harness.errors, [&](const std::string& fault) { return namesOneOf(fault, files); })) {
            finding(stopped.what());
        }
    }
    checkFaults(files);
    // Between inputs nothing runs, so that the end of the program finds no game to tear down.
    harness.quit();
}

} // namespace fb::fuzz
