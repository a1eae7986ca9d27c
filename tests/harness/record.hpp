#pragma once

#include "platform/journal.hpp"

namespace fb {

/// What the game has told the world outside, kept for a test to ask about.
class Record {
public:
    void add(const platform::JournalEntry& entry) { entries_.push_back(entry); }
    void clear() { entries_.clear(); }

    /// The entries of one kind: "scene", "event", "ad", "toast", "sound", "vibrate", "call" or "error".
    std::vector<platform::JournalEntry> all(std::string_view kind) const;

    /// How many analytics events hold this text in their name or parameters. A service can be singled out.
    int events(std::string_view text, std::string_view service = {}) const;
    /// How often an advertisement of a format ("interstitial", "rewarded", ...) did something ("show", "reward", ...).
    int ads(std::string_view format, std::string_view action = "show") const;
    /// How often a clip was heard to start.
    int sounds(std::string_view clip) const;
    int vibrations() const { return static_cast<int>(all("vibrate").size()); }
    std::vector<std::string> toasts() const { return column("toast", "text"); }
    std::vector<std::string> scenes() const { return column("scene", "name"); }
    /// The placements at which advertisements of a format were shown.
    std::vector<std::string> placements(std::string_view format) const;

private:
    std::vector<std::string> column(std::string_view kind, std::string_view field) const;

    std::vector<platform::JournalEntry> entries_;
};

} // namespace fb
