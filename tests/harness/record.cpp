/*
 * Answers questions about the journal entries kept so far by scanning them all on each call, in
 * the order in which they were added. Nothing is cached, so an answer covers what came since the
 * last `clear`.
 */
#include "harness/record.hpp"

#include <algorithm>

namespace fb {

using platform::JournalEntry;

std::vector<JournalEntry> Record::all(std::string_view kind) const {
    std::vector<JournalEntry> found;
    std::ranges::copy_if(entries_, std::back_inserter(found), [&](const auto& entry) { return entry.kind == kind; });
    return found;
}

// An empty service counts them all. Name and parameters are joined by a space, so a text can span
// both: "win level" is found in the name "win" with parameters that begin with "level".
int Record::events(std::string_view text, std::string_view service) const {
    return std::ranges::count_if(entries_, [&](const JournalEntry& entry) {
        if (entry.kind != "event" || (!service.empty() && entry["service"] != service)) return false;
        return (entry["name"] + ' ' + entry["params"]).find(text) != std::string::npos;
    });
}

int Record::ads(std::string_view format, std::string_view action) const {
    return std::ranges::count_if(entries_, [&](const JournalEntry& entry) {
        return entry.kind == "ad" && entry["format"] == format && entry["action"] == action;
    });
}

int Record::sounds(std::string_view clip) const {
    return std::ranges::count(column("sound", "clip"), clip);
}

// Repeated placements stay in the list, one for each showing.
std::vector<std::string> Record::placements(std::string_view format) const {
    std::vector<std::string> found;
    for (const JournalEntry& entry : all("ad")) {
        if (entry["format"] == format && entry["action"] == "show") found.push_back(entry["placement"]);
    }
    return found;
}

// Gives one value per entry of the kind, duplicates included, which is what lets `sounds` count
// them.
std::vector<std::string> Record::column(std::string_view kind, std::string_view field) const {
    std::vector<std::string> values;
    for (const JournalEntry& entry : entries_) {
        if (entry.kind == kind) values.push_back(entry[field]);
    }
    return values;
}

} // namespace fb
