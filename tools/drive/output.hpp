#pragma once

#include "drive/jobs.hpp"
#include "platform/journal.hpp"

namespace fb::drive {

using Field = platform::JournalEntry::Field;

/// Fields whose values are JSON as they stand.
Field literal(std::string name, std::string json);
Field number(std::string name, double value, int decimals = 0);

/// Prints one line of JSON. The journal's lines carry a time; a command's own results do not.
void print(const platform::JournalEntry& entry);
void printResult(const std::string& kind, const std::vector<Field>& fields);
void printError(const std::string& text);

/// Prints "N passed, N failed", and tells whether none failed.
bool printTally(Tally tally);

} // namespace fb::drive
