#pragma once

#include "engine/settings/value.hpp"

#include <memory>
#include <set>
#include <string_view>

namespace fb::settings {

class Database;

/// The entries behind `settings::getInt` and its kin. Whoever hosts the game makes one, which may outlive many runs;
/// the newest living store is the one in use. Trouble with the disk is reported once and never stops the game.
class Store {
public:
    /// With no directory the entries live in memory only.
    explicit Store(const std::string& directory = {});
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// With no store alive, one in memory serves until the run ends.
    static Store& current();

    [[nodiscard]] const Value* find(std::string_view key) const;
    [[nodiscard]] const Entries& entries() const { return values; }
    void set(std::string_view key, Value value);
    void remove(std::string_view key);
    void clear();

    /// Writes every change since the last commit, all or nothing.
    void commit();
    /// Commits, and lets go of the file, as the end of the store does: later changes are kept in memory only. For a
    /// run that ends without its teardown.
    void close();

    /// Told of every read by the game, with the fallback, whose type is the one that the game expects.
    std::function<void(std::string_view key, const Value& fallback)> onRead;

private:
    void markChanged(std::string_view key);

    Entries values;
    std::set<std::string> unsaved;
    bool changedSinceAttempt = false;
    bool reportedFailure = false;
    std::unique_ptr<Database> database;
    Store* previous;
};

} // namespace fb::settings
