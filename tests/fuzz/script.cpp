// The driver's scripts. Each line is read as the driver reads it and, if taken, run in the game, where its arguments
// are read in turn; the first faulty line ends the script. Shots, which write where the script says, and lines that
// ask for more than a few simulated seconds are read but not run.
#include "drive/script.hpp"
#include "fuzz/fuzz.hpp"

#include <sstream>

using namespace fb;
using namespace fb::drive;

namespace {

constexpr double longestRun = 4;

bool runsLong(const ScriptLine& line) {
    const std::string_view name = line.command->name;
    if (name == "shot" || name == "play") return true;
    try {
        if (name == "wait") return line.arguments.seconds(0) > longestRun;
        if (name == "drag") return line.arguments.seconds(line.arguments.count() - 1) > longestRun;
    } catch (const std::exception&) {
        return false;
    }
    return false;
}

/// Never destroyed, as the harness's game is not.
Session& session() {
    static Session& made = *new Session(1);
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Session& game = session();
    game.quit();
    game.store.clear();
    game.scenario = {};
    game.record.clear();
    game.errors.clear();
    std::istringstream lines(fuzz::text(data, size));
    for (std::string text; std::getline(lines, text);) {
        try {
            const std::optional<ScriptLine> line = readScriptLine(text);
            if (!line || runsLong(*line)) continue;
            line->run(game);
        } catch (const std::exception&) {
            break;
        }
    }
    game.quit();
    for (const std::string& fault : std::exchange(game.errors, {})) fuzz::finding(fault);
    return 0;
}
