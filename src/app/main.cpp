/*
 * Turns the command line into a running application. `main` parses into `Arguments`, whose
 * defaults stay where an option isn't given, and `play` sets up the store, journal and scenario
 * before it builds and runs the application. Standard exceptions from either step reach `main`,
 * which shows the message and returns a failure code.
 */
#include "app/launch.hpp"
#include "engine/core/clock.hpp"
#include "engine/host/window_host.hpp"
#include "engine/settings/store.hpp"
#include "shell/install.hpp"

#include <CLI/CLI.hpp>

#include <chrono>
#include <random>

namespace fb::app {
namespace {

constexpr auto title = "Fiddlebox";

struct Arguments {
    std::string scene;
    std::string dataDirectory = desktop::dataDirectory("fiddlebox");
    std::string remoteFile;
};

double unixTimeNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// The terminal is for what the player needs to know, so the system's log shows only once the debug switch is on.
void writeSystemLog(std::string_view line) {
    log::write(log::Level::Info, line);
}

void play(const Arguments& arguments) {
    // Locals are destroyed in reverse order, so the store, journal and scenario outlive the
    // application built below.
    const settings::Store store(arguments.dataDirectory);
    platform::Journal journal(clock::realNow);
    journal.listen(platform::journalFile(arguments.dataDirectory));

    platform::local::Scenario scenario;
    // A problem that the loader returns is only shown, and the launch goes on.
    if (!arguments.remoteFile.empty()) {
        const std::string problem = scenario.loadRemoteFile(arguments.remoteFile);
        if (!problem.empty()) log::notice(problem);
    }

    LaunchOptions options = collection(
        {.journal = journal, .scenario = scenario, .openAddress = desktop::openAddress, .log = writeSystemLog});
    options.seed = std::random_device()();
    options.unixTime = unixTimeNow();
    Application application(options);
    if (!arguments.scene.empty()) {
        // The check needs the application to exist, and it comes before the opening so that a
        // wrong name ends in the list of valid ones.
        requireScene(arguments.scene);
        shell::openScene(arguments.scene);
    }
    desktop::run(application, title);
}

} // namespace
} // namespace fb::app

int main(int argc, char** argv) {
    try {
        fb::app::Arguments arguments;
        CLI::App commandLine("Fiddlebox: small touch games and toys behind one hub.", "fiddlebox");
        commandLine.footer("The mouse is a finger, Escape is the back key and the arrow keys tilt.");
        commandLine.set_version_flag("--version", "Fiddlebox " FIDDLEBOX_VERSION);
        commandLine.add_option("--scene", arguments.scene, "Skip the splash and open this scene")->type_name("NAME");
        commandLine.add_option("--data-dir", arguments.dataDirectory, "Keep progress here")
            ->type_name("DIR")
            ->capture_default_str();
        commandLine.add_option("--remote", arguments.remoteFile, "Take remote settings from this JSON object")
            ->type_name("FILE");
        // The macro returns from `main` itself on a bad option, and also for `--help` and
        // `--version`, so `play` isn't reached then.
        CLI11_PARSE(commandLine, argc, argv);

        fb::app::play(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fb::log::notice(error.what());
        return EXIT_FAILURE;
    }
}
