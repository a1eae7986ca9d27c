/*
 * Reads a script of one command a line and runs it against a single Session. readScriptLine()
 * looks the name up in the command table, parses the rest of the line as JSON values and checks
 * their number; ScriptLine::run() then calls the table's function. The functions throw on bad
 * input, and script() catches that, names the line and stops there. Results reach the output
 * through the journal's listener.
 */
#include "drive/script.hpp"

#include "drive/output.hpp"
#include "drive/tree.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

namespace fb::drive {
namespace {

using Json = nlohmann::ordered_json;

constexpr double longestWait = 1e6;

settings::Value storedValue(const Json& value) {
    // The store has no type for a boolean, so it becomes 1 or 0.
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    // The way a number is written decides its type: 2.0 is stored as a float, 2 as an int.
    if (value.is_number_float()) return value.get<float>();
    if (value.is_string()) return value.get<std::string>();
    // A whole number too large for an int changes in the conversion and so no longer equals
    // itself: 3000000000 is refused. Arrays and objects are refused as well.
    if (!value.is_number() || value != value.get<int>()) throw std::runtime_error("the store cannot hold that value");
    return value.get<int>();
}

// A null pointer, for a key that is not stored, matches none of the types and ends up as null.
Field valueField(const settings::Value* value) {
    if (const auto* text = std::get_if<std::string>(value)) return {"value", *text};
    if (const auto* whole = std::get_if<int>(value)) return number("value", *whole);
    const auto* real = std::get_if<float>(value);
    // The # keeps the decimal point, so a float of 2 prints as 2.0 and can be told from an int.
    // JSON has no infinity or NaN, hence null for those.
    return literal("value", real && std::isfinite(*real) ? fmt::format("{:#}", *real) : "null");
}

void set(Session& game, const Arguments& arguments) {
    // A JSON null removes the key, which is not the same as storing 0 or an empty text.
    if (arguments[1].is_null()) {
        game.store.remove(arguments.text(0));
    } else {
        game.set(arguments.text(0), storedValue(arguments[1]));
    }
}

void get(Session& game, const Arguments& arguments) {
    game.journal.record("value", {{"key", arguments.text(0)}, valueField(game.store.find(arguments.text(0)))});
}

/// The outcome, and optionally how many seconds the service takes to answer.
void service(Session& game, const Arguments& arguments) {
    game.service(arguments.text(0), arguments.text(1));
    if (arguments.count() == 3) game.scenario.setDelay(arguments.text(0), arguments.seconds(2));
}

void launch(Session& game, const Arguments& arguments) {
    if (arguments.count() == 0) {
        game.launch();
    } else {
        game.launch(arguments.text(0));
    }
}

void tap(Session& game, const Arguments& arguments) {
    // One argument is a text that gives the spot, two are its coordinates.
    game.tap(arguments.count() == 1 ? Spot(arguments.text(0)) : arguments.spot(0));
}

void drag(Session& game, const Arguments& arguments) {
    const std::size_t last = arguments.count() - 1;
    // The seconds come last, so the total must be odd: 5 arguments are two points and a time,
    // while 6 leave a coordinate without its partner.
    if (last % 2 != 0) throw std::runtime_error("it takes pairs of coordinates and then the seconds");
    std::vector<Spot> path;
    for (std::size_t index = 0; index < last; index += 2) path.push_back(arguments.spot(index));
    game.drag(path, arguments.seconds(last));
}

void playRound(Session& game, const Arguments&) {
    // A copy: the round may end in another scene, and the journal tells the one that it began in.
    const std::string scene = scenes::activeName(); // NOLINT(performance-unnecessary-copy-initialization)
    const PlayResult result = game.playOneRound();
    game.journal.record("play", {{"scene", scene}, {"result", nameOf(result)}});
    // Thrown after the entry is recorded, so the failed result is still printed before the script
    // stops.
    if (result == PlayResult::Failed) throw std::runtime_error("the player failed");
}

// Each entry holds the name, the fewest and the most arguments, whether the game must be running,
// and the function. The functions rely on these counts, as when tap() takes anything but one
// argument for a pair of coordinates.
constexpr Command commands[] = {
    {"set", 2, 2, false, set},
    {"get", 1, 1, false, get},
    {"remote", 2, 2, false, [](Session& game, const Arguments& given) { game.remote(given.text(0), given[1].dump()); }},
    {"service", 2, 3, false, service},
    {"launch", 0, 1, false, launch},
    {"quit", 0, 0, false, [](Session& game, const Arguments&) { game.quit(); }},
    {"wait", 1, 1, false, [](Session& game, const Arguments& given) { game.wait(given.seconds(0)); }},
    {"tap", 1, 2, true, tap},
    {"down", 2, 2, true, [](Session& game, const Arguments& given) { game.down(given.spot(0)); }},
    {"move", 2, 2, true, [](Session& game, const Arguments& given) { game.move(given.spot(0)); }},
    {"up", 0, 0, true, [](Session& game, const Arguments&) { game.up(); }},
    {"drag", 5, SIZE_MAX, true, drag},
    {"back", 0, 0, true, [](Session& game, const Arguments&) { game.back(); }},
    {"background", 0, 0, true, [](Session& game, const Arguments&) { game.background(); }},
    {"foreground", 0, 0, true, [](Session& game, const Arguments&) { game.foreground(); }},
    {"tilt", 2, 2, true, [](Session& game, const Arguments& given) { game.tilt({given.number(0), given.number(1)}); }},
    {"type", 1, 1, true, [](Session& game, const Arguments& given) { game.type(given.text(0)); }},
    {"tree", 0, 0, true, [](Session& game, const Arguments&) { recordTree(game.journal); }},
    {"shot", 1, 1, true, [](Session& game, const Arguments& given) { game.shot(given.text(0)); }},
    {"play", 0, 0, true, playRound},
};

} // namespace

// The values are JSON with space between them, so a text needs its quotes, and may then hold
// spaces itself. Skipping the space first lets the end of the line be seen before another value is
// tried.
Arguments::Arguments(std::istream& line) {
    while (!(line >> std::ws).eof()) line >> values_.emplace_back();
}

std::string Arguments::text(std::size_t index) const {
    // Throws if the argument is missing or is no text, which ends the script with that line's
    // number.
    return values_.at(index).get<std::string>();
}

float Arguments::number(std::size_t index) const {
    return values_.at(index).get<float>();
}

Spot Arguments::spot(std::size_t index) const {
    // The script counts y from the opposite edge to atScreen(): on a screen 1920 high, 100 becomes
    // 1820.
    return atScreen(number(index), screen::height() - number(index + 1));
}

double Arguments::seconds(std::size_t index) const {
    const auto value = values_.at(index).get<double>();
    // 0 is allowed. The upper limit stops a slip of the pen from keeping the simulation busy
    // almost without end.
    if (value < 0 || value > longestWait) throw std::runtime_error("the time is out of range");
    return value;
}

void ScriptLine::run(Session& game) const {
    // Checked when the line runs and not when it is read, since it depends on the lines before it.
    if (command->needsTheGame && !game.running()) throw std::runtime_error("the game is not running");
    command->run(game, arguments);
}

std::optional<ScriptLine> readScriptLine(const std::string& text) {
    std::istringstream line(text);
    std::string name;
    // Blank lines and comments give no command, which is not an error.
    if (!(line >> name) || name.starts_with('#')) return std::nullopt;
    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) throw std::runtime_error("there is no such command");
    Arguments arguments(line);
    if (arguments.count() < command->fewestArguments || arguments.count() > command->mostArguments) {
        throw std::runtime_error("the number of arguments is wrong");
    }
    // `command` points into the constant table, so it stays valid however long the line is kept.
    return ScriptLine{command, std::move(arguments)};
}

bool script(const Options& options) {
    std::ifstream file;
    if (options.path != "-") file.open(options.path);
    std::istream& lines = options.path == "-" ? std::cin : file;
    // Also catches a file that could not be opened, as a failed open sets the stream's fail bit.
    if (!lines) throw std::runtime_error("Cannot read " + options.path);

    Session game(options.seed, options.dataDirectory);
    game.ridesOutAds = false;
    game.journal.listen([calls = options.calls](const platform::JournalEntry& entry) {
        // Entries for calls are printed only with --calls, and errors are left out here in either
        // case.
        if (entry.kind != "error" && (calls || entry.kind != "call")) print(entry);
    });
    std::string line;
    // Blank lines and comments count too, so the number matches the line in the script.
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            if (const std::optional<ScriptLine> read = readScriptLine(line)) read->run(game);
        } catch (const std::exception& error) {
            log::fault(fmt::format("Line {}, {}: {}", number, line, error.what()));
            // Later lines build on the state that this one should have left, so none of them runs.
            // The game is still quit below.
            break;
        }
    }
    return game.attempt([&] { game.quit(); });
}

} // namespace fb::drive
