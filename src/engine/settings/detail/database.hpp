#pragma once

#include "engine/settings/value.hpp"

#include <filesystem>
#include <memory>
#include <set>

struct sqlite3;

namespace fb::settings {

/// The file behind a store. Only one running copy of the game writes it; any other copy just reads it.
class Database {
public:
    /// Fills `entries` from the directory's file. Says why, and returns nothing, when changes cannot be kept there.
    static std::unique_ptr<Database> open(const std::filesystem::path& directory, Entries& entries);

    /// Stores the named entries in one transaction, deleting those that are absent. Throws when the disk refuses.
    void write(const std::set<std::string>& keys, const Entries& entries);

    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    using Lock = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
    Database(Lock lock, Connection connection) : lock(std::move(lock)), connection(std::move(connection)) {}

private:
    Lock lock;
    Connection connection;
};

} // namespace fb::settings
