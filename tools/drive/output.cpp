/*
 * Formats results, errors and journal entries and prints them to standard output, a line at a
 * time.
 */
#include "drive/output.hpp"

#include <fmt/core.h>

namespace fb::drive {
namespace {

void printLine(const std::string& line) {
    fmt::print("{}\n", line);
    // Flushed at once, so that lines already printed survive if the process is then killed by a
    // signal.
    std::fflush(stdout);
}

} // namespace

Field literal(std::string name, std::string json) {
    return {.name = std::move(name), .value = std::move(json), .isJson = true};
}

Field number(std::string name, double value, int decimals) {
    // For example, 2.5 with three decimals becomes 2.500.
    return literal(std::move(name), fmt::format("{:.{}f}", value, decimals));
}

void print(const platform::JournalEntry& entry) {
    printLine(entry.toJson());
}

void printResult(const std::string& kind, const std::vector<Field>& fields) {
    const std::string line = platform::JournalEntry{.kind = kind, .fields = fields}.toJson();
    // Drops whatever toJson() puts before "kind", such as the time, and opens the object again.
    printLine('{' + line.substr(line.find("\"kind\"")));
}

void printError(const std::string& text) {
    print({.kind = "error", .fields = {{"text", text}}});
}

bool printTally(Tally tally) {
    printLine(fmt::format("{} passed, {} failed", tally.passed, tally.failed));
    return tally.failed == 0;
}

} // namespace fb::drive
