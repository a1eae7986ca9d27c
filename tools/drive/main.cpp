/*
 * Turns the command line into Options and one chosen Command, runs that command, and makes its
 * result the exit status. Parsing and running are kept apart: a subcommand's callback merely
 * stores a function pointer, and main() calls it once the whole line has been read. The parser
 * writes into `options` and `command` through references, so both must outlive it.
 */
#include "drive/commands.hpp"
#include "drive/output.hpp"

#include <CLI/CLI.hpp>

#include <thread>

namespace fb::drive {
namespace {

using Command = bool (*)(const Options&);

void describeCommands(CLI::App& commandLine, Options& options, Command& chosen) {
    // Registers one subcommand and returns it, so that its own options can be added.
    const auto add = [&](const char* name, Command command, const char* description) {
        CLI::App* sub = commandLine.add_subcommand(name, description);
        // `command` is captured by value because it is gone when the parser calls back; `chosen`
        // refers to main()'s variable, which is still there.
        sub->callback([&chosen, command] { chosen = command; });
        // Falling through lets --seed and --jobs, which belong to the main command, also stand
        // after the subcommand's name.
        return sub->fallthrough();
    };
    const auto addLevels = [&](CLI::App* sub) {
        sub->add_flag("--every-level", options.everyLevel, "Go through every level");
        // The check keeps 0 from being given, as 0 means that no level is singled out.
        sub->add_option("--level", options.level, "Only this level, counted from 1")->check(CLI::PositiveNumber);
    };

    add("scenes", listScenes, "List the scenes");

    CLI::App* sub = add("script", script, "Run a script of touches, one command a line");
    sub->add_option("FILE", options.path, "The script, or - for standard input")->required();
    sub->add_option("--data-dir", options.dataDirectory, "Use the store in this directory, not a fresh one");
    sub->add_flag("--calls", options.calls, "Also print the calls to the services that are neither events nor ads");

    sub = add("play", play, "Let the scripted players play");
    // Required here, although Options has the default "all": a run over all the scenes must be
    // asked for. For gallery and bench the argument may be left out, and the default holds.
    sub->add_option("SCENE", options.scene, "A scene, or all")->required();
    addLevels(sub);

    sub = add("monkey", monkey, "Abuse scenes with random input");
    sub->add_option("SCENE", options.scene, "A scene, or all")->required();
    sub->add_option("--seconds", options.seconds, "Simulated time for each scene")->check(CLI::NonNegativeNumber);
    sub->add_flag("--hostile", options.hostile, "Then again, with bad values under every stored key that was read");

    sub = add("gallery", gallery, "Take pictures of the games, and make contact sheets");
    sub->add_option("DIR", options.path, "Where the pictures go")->required();
    sub->add_option("SCENE", options.scene, "Only this scene");
    addLevels(sub);

    sub = add("sweep-layers", sweepLayers, "Touch every layer that comes over a scene, and compare with no touches");
    sub->add_option("SCENE", options.scene, "A scene, or all")->required();

    sub = add("sweep-buttons", sweepButtons, "Tap every button twice, and pairs of them together, against one tap");
    sub->add_option("SCENE", options.scene, "A scene, or all")->required();
    sub->add_flag("--opened", options.opened, "Also sweep what a tap on a first screen's button opens in the scene");

    sub = add("sweep-ads", sweepAds,
              "Close every full-screen advertisement that a tap on a swept screen brings by its own button");
    sub->add_option("SCENE", options.scene, "A scene, or all")->required();

    sub = add("bench", bench, "Time the scenes, one at a time, while their players play");
    // No --every-level here, since bench takes just the first of a scene's rounds.
    sub->add_option("SCENE", options.scene, "Only this scene");
    sub->add_option("--level", options.level, "At this level, counted from 1")->check(CLI::PositiveNumber);
}

} // namespace
} // namespace fb::drive

int main(int argc, char** argv) try {
    fb::drive::Options options;
    // hardware_concurrency() may return 0 where the number of cores is unknown, and runJobs()
    // needs at least 1.
    options.jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    fb::drive::Command command = nullptr;

    CLI::App commandLine("Drives Fiddlebox with no display, on a simulated clock.", "fiddlebox-drive");
    // Exactly one subcommand must be given, which ensures that `command` is no longer null when it
    // is called below.
    commandLine.require_subcommand(1);
    commandLine.add_option("--seed", options.seed, "The same seed and touches give the same run");
    // A value on the command line goes before the one in the environment.
    commandLine.add_option("--jobs", options.jobs, "Processes to run at once; by default one for each core")
        ->envname("FIDDLEBOX_JOBS")
        ->check(CLI::PositiveNumber);
    fb::drive::describeCommands(commandLine, options, command);
    // This macro returns from main() by itself when the arguments are wrong or help was asked for,
    // so the command below runs only after a successful parse.
    CLI11_PARSE(commandLine, argc, argv);
    return command(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    // Errors thrown by a command come out as a line of JSON, like its other results.
    fb::drive::printError(error.what());
    return EXIT_FAILURE;
}
