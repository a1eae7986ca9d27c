/*
 * Lets the scripted players play the chosen rounds, each in its own process, and prints a result
 * line for each.
 */
#include "drive/output.hpp"
#include "drive/session.hpp"

namespace fb::drive {
namespace {

/// Only a picture, with nothing to play. Any other scene fails if it has no player.
constexpr auto stillScene = "Pop it Gallary";

void printPlay(const std::string& scene, int level, PlayResult result) {
    // Level 0, which singles out no level, is shown as 1.
    printResult("play", {{"scene", scene}, number("level", std::max(level, 1)), {"result", nameOf(result)}});
}

bool playRound(const Round& round, std::uint64_t seed) {
    Session game(seed);
    std::string scene = round.scene;
    PlayResult result = PlayResult::Failed;
    if (game.attempt([&] { round.launch(game); })) {
        // Asked after the launch, as the scene then active is the one played; if the launch fails,
        // the round's own name stands.
        scene = scenes::activeName();
        result = game.playOneRound();
    }
    // Quitting is tried even after a failed launch, and a fault here turns a played round into a
    // failed one.
    if (!game.attempt([&] { game.quit(); })) result = PlayResult::Failed;
    printPlay(scene, round.level, result);
    return result != PlayResult::Failed;
}

} // namespace

bool play(const Options& options) {
    std::vector<Job> jobs;
    for (const std::string& scene : chosenScenes(options, true)) {
        // The still scene is passed over only in a run over all; asked for by name, it is tried
        // like the others.
        if (options.scene == "all" && scene == stillScene) continue;
        for (const Round& round : roundsOf(scene, options)) {
            const auto onCrash = [round](const std::string& cause) {
                printError(fmt::format("{} crashed: {}", round.scene, cause));
                printPlay(round.scene, round.level, PlayResult::Failed);
            };
            jobs.push_back({[round, seed = options.seed] { return playRound(round, seed); }, onCrash});
        }
    }
    return printTally(runJobs(jobs, options.jobs));
}

} // namespace fb::drive
