/*
 * Gives scenes random input and reports for each whether it came through. A scene is one job: a
 * plain run, and with `hostile` set, one more run for each kind of bad value, fed with the keys
 * that the plain run saw being read. The first failing run ends the scene.
 */
#include "harness/monkey.hpp"

#include "drive/output.hpp"
#include "drive/session.hpp"

namespace fb::drive {
namespace {

constexpr std::pair<Hostility, const char*> hostilities[] = {{Hostility::Negative, "negative"},
                                                             {Hostility::Huge, "huge"},
                                                             {Hostility::WrongType, "wrongly typed"},
                                                             {Hostility::Mixed, "mixed"}};

bool survives(Session& game, const std::string& scene, const Options& options) {
    return game.attempt([&] {
        // Quitting belongs to the attempt, so a fault while the game shuts down fails the run too.
        runMonkey(game, scene, options.seconds, options.seed);
        game.quit();
    });
}

/// A plain run finds out which keys the scene reads; the hostile runs then spoil them.
bool survivesAll(const std::string& scene, const Options& options) {
    settings::Entries keysRead;
    {
        // The inner scope ends this session before the first hostile one is made.
        Session game(options.seed);
        game.store.onRead = [&](std::string_view key, const settings::Value& fallback) {
            // Asking whether a key exists looks like the read of an int, so any other type has the last word.
            const auto [entry, isNew] = keysRead.emplace(key, fallback);
            // A key read as an int and later as a string is kept as a string, and in the opposite
            // order it stays one, because an int never overwrites.
            if (!std::holds_alternative<int>(fallback)) entry->second = fallback;
        };
        if (!survives(game, scene, options)) return false;
    }
    if (!options.hostile) return true;
    for (const auto& [hostility, name] : hostilities) {
        Session game(options.seed);
        // The same seed as in the plain run, so the stored values are what differs. They must be
        // in place before the scene starts.
        storeHostileValues(game, keysRead, hostility, options.seed);
        if (survives(game, scene, options)) continue;
        printError(fmt::format("{} failed with {} values in the store", scene, name));
        return false;
    }
    return true;
}

void printMonkey(const std::string& scene, std::uint64_t seed, bool passed) {
    // The seed is written as its own digits, since number() takes a double, which is exact only up
    // to 2^53: 9007199254740993 would come out as 9007199254740992.
    printResult("monkey",
                {{"scene", scene}, literal("seed", std::to_string(seed)), {"result", passed ? "passed" : "failed"}});
}

} // namespace

bool monkey(const Options& options) {
    std::vector<Job> jobs;
    for (const std::string& scene : chosenScenes(options, options.hostile)) {
        const auto run = [scene, options] {
            const bool passed = survivesAll(scene, options);
            printMonkey(scene, options.seed, passed);
            return passed;
        };
        // Runs in the parent after the process has died, and gives the crashed scene a result line
        // as well.
        const auto onCrash = [scene, seed = options.seed](const std::string& cause) {
            printError(fmt::format("{} crashed: {}", scene, cause));
            printMonkey(scene, seed, false);
        };
        jobs.push_back({run, onCrash});
    }
    return printTally(runJobs(jobs, options.jobs));
}

} // namespace fb::drive
