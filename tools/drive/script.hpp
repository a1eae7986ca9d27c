#pragma once

#include "drive/session.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

/// The driver's scripts: one command a line, as docs/testing.md lists them, with JSON values for arguments.
namespace fb::drive {

/// What follows a command's name on its line.
class Arguments {
public:
    explicit Arguments(std::istream& line);

    std::size_t count() const { return values_.size(); }
    const nlohmann::ordered_json& operator[](std::size_t index) const { return values_.at(index); }
    std::string text(std::size_t index) const;
    float number(std::size_t index) const;
    /// Two numbers that count from the top left corner, as in a screenshot.
    Spot spot(std::size_t index) const;
    double seconds(std::size_t index) const;

private:
    std::vector<nlohmann::ordered_json> values_;
};

struct Command {
    std::string_view name;
    std::size_t fewestArguments;
    std::size_t mostArguments;
    bool needsTheGame;
    void (*run)(Session&, const Arguments&);
};

/// A line of a script, read but not yet run.
struct ScriptLine {
    const Command* command;
    Arguments arguments;

    /// Throws for a fault, as when the game is not running.
    void run(Session& game) const;
};

/// Nothing for a blank line or a comment. Throws for a line that names no command or has too few or many arguments.
std::optional<ScriptLine> readScriptLine(const std::string& text);

} // namespace fb::drive
