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
    for (const std::string& fault : std::exchange(game().errors, {})) {
        if (!namesOneOf(fault, files)) finding(fault);
    }
}

void playAfresh(const std::string& scene, const std::vector<std::string>& files) {
    Harness& harness = game();
    harness.quit();
    harness.store.clear();
    harness.scenario = {};
    harness.record.clear();
    try {
        harness.launch(scene);
        harness.wait(1);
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
