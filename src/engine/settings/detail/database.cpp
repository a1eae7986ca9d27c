#include "engine/settings/detail/database.hpp"

#include "engine/core/log.hpp"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace fb::settings {
namespace {

namespace fs = std::filesystem;
using Connection = Database::Connection;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

constexpr auto fileName = "settings.db";
constexpr auto lockName = "settings.lock";
constexpr std::string_view table = "settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

struct Failure : std::runtime_error {
    explicit Failure(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}

    /// A plain error from one of our fixed statements means that the tables are not ours.
    [[nodiscard]] bool isDamage() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    }

    int code;
};

int check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw Failure(code);
    return code;
}

void execute(sqlite3* connection, const char* sql) {
    check(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

Statement prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

Connection connect(const std::string& name, int flags) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    Connection connection(handle, sqlite3_close);
    check(code);
    return connection;
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Value valueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
        const std::int64_t whole = sqlite3_column_int64(row, column);
        if (std::in_range<int>(whole)) return static_cast<int>(whole);
        return whole;
    }
    case SQLITE_FLOAT: {
        const double real = sqlite3_column_double(row, column);
        if (std::isfinite(real) && std::abs(real) > std::numeric_limits<float>::max()) return real;
        return static_cast<float>(real);
    }
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN(); // SQLite stores not-a-number as null.
    default: return textAt(row, column);
    }
}

void bindAt(sqlite3_stmt* statement, int index, int value) {
    check(sqlite3_bind_int(statement, index, value));
}

void bindAt(sqlite3_stmt* statement, int index, std::int64_t value) {
    check(sqlite3_bind_int64(statement, index, value));
}

void bindAt(sqlite3_stmt* statement, int index, double value) {
    check(sqlite3_bind_double(statement, index, value));
}

void bindAt(sqlite3_stmt* statement, int index, float value) {
    bindAt(statement, index, double{value});
}

void bindAt(sqlite3_stmt* statement, int index, const std::string& value) {
    check(sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
}

Entries readAll(sqlite3* connection) {
    // The full check, since the quick one passes rows out of key order, where a write would add a second row.
    const Statement verdict = prepare(connection, "PRAGMA integrity_check(1)");
    check(sqlite3_step(verdict.get()));
    if (textAt(verdict.get(), 0) != "ok") throw Failure(SQLITE_CORRUPT);

    Entries entries;
    const Statement rows = prepare(connection, "SELECT key, value FROM settings");
    while (check(sqlite3_step(rows.get())) == SQLITE_ROW) entries[textAt(rows.get(), 0)] = valueAt(rows.get(), 1);
    return entries;
}

std::string immutableAddress(const fs::path& file) {
    std::string address = "file:";
    for (const unsigned char byte : file.string()) address += fmt::format("%{:02X}", byte);
    return address + "?immutable=1";
}

/// Reads what it can without changing anything. Where even the log's index cannot be made, the main file must do.
Entries peek(const fs::path& file) {
    for (const std::string& name : {file.string(), immutableAddress(file)}) {
        try {
            return readAll(connect(name, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get());
        } catch (const Failure&) {
            continue;
        }
    }
    return {};
}

/// Whether the table is as the game makes it, with nothing attached, such as an index or a trigger, that could refuse
/// or undo what the game writes.
bool isOurTable(sqlite3* connection) {
    const Statement schema =
        prepare(connection, "SELECT sql FROM sqlite_master WHERE tbl_name = 'settings' COLLATE NOCASE");
    std::vector<std::string> found;
    while (check(sqlite3_step(schema.get())) == SQLITE_ROW) found.push_back(textAt(schema.get(), 0));
    return found == std::vector{fmt::format("CREATE TABLE {}", table)};
}

/// Whether every key is kept as text. Another kind, such as the bytes of a key kept as a blob, reads as the same key
/// but sorts apart from it, so that the game's writes add a second row and the older value comes back.
bool keysAreText(sqlite3* connection) {
    const Statement others = prepare(connection, "SELECT EXISTS (SELECT 1 FROM settings WHERE typeof(key) <> 'text')");
    check(sqlite3_step(others.get()));
    return sqlite3_column_int(others.get(), 0) == 0;
}

Connection load(const fs::path& file, Entries& entries) {
    Connection connection = connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // A file that asks for a newer writer is opened only for reading, however writable it is, and no save would last.
    // The header is read first, before anything writes to it and fails as though the disk refused.
    execute(connection.get(), "PRAGMA schema_version");
    if (sqlite3_db_readonly(connection.get(), "main") == 1 && access(file.c_str(), W_OK) == 0) {
        throw Failure(SQLITE_CORRUPT);
    }
    // A write-ahead log survives a kill at any moment, and spares each saving frame a wait for the disk.
    execute(connection.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
    execute(connection.get(), fmt::format("CREATE TABLE IF NOT EXISTS {}", table).c_str());
    entries = readAll(connection.get());
    if (!isOurTable(connection.get())) throw Failure(SQLITE_ERROR);
    if (!keysAreText(connection.get())) throw Failure(SQLITE_CORRUPT);
    return connection;
}

fs::path setAside(const fs::path& file) {
    fs::path kept;
    for (int number = 1; kept.empty() || fs::exists(kept); ++number) {
        kept = file.parent_path() / fmt::format("settings-damaged-{}.db", number);
    }
    for (const std::string suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, kept.string() + suffix);
    }
    return kept;
}

Connection loadOrStartAfresh(const fs::path& file, Entries& entries) {
    try {
        return load(file, entries);
    } catch (const Failure& failure) {
        if (!failure.isDamage()) throw;
    }
    const fs::path kept = setAside(file);
    log::notice(fmt::format("The saved progress is damaged. It was set aside as {}, and the game starts afresh.",
                            kept.string()));
    return load(file, entries);
}

Database::Lock lockDirectory(const fs::path& directory) {
    Database::Lock lock(std::fopen((directory / lockName).c_str(), "ae"), std::fclose);
    if (!lock) throw std::runtime_error(std::strerror(errno));
    if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("another copy of the game is running");
    }
    return lock;
}

} // namespace

std::unique_ptr<Database> Database::open(const fs::path& directory, Entries& entries) {
    const fs::path file = fs::absolute(directory) / fileName;
    std::string reason;
    try {
        fs::create_directories(directory);
        Lock lock = lockDirectory(directory);
        return std::make_unique<Database>(std::move(lock), loadOrStartAfresh(file, entries));
    } catch (const fs::filesystem_error& error) {
        reason = error.code().message();
    } catch (const std::runtime_error& error) {
        reason = error.what();
    }
    log::notice(fmt::format("Progress cannot be saved in {} ({}). The game plays on without saving.",
                            directory.string(), reason));
    entries = peek(file);
    return nullptr;
}

void Database::write(const std::set<std::string>& keys, const Entries& entries) {
    try {
        execute(connection.get(), "BEGIN IMMEDIATE");
        const Statement put = prepare(connection.get(), "INSERT OR REPLACE INTO settings VALUES (?, ?)");
        const Statement erase = prepare(connection.get(), "DELETE FROM settings WHERE key = ?");
        for (const std::string& key : keys) {
            const auto entry = entries.find(key);
            sqlite3_stmt* statement = entry == entries.end() ? erase.get() : put.get();
            bindAt(statement, 1, key);
            if (entry != entries.end()) {
                std::visit([&](const auto& value) { bindAt(statement, 2, value); }, entry->second);
            }
            check(sqlite3_step(statement));
            sqlite3_reset(statement);
        }
        execute(connection.get(), "COMMIT");
    } catch (const Failure&) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace fb::settings
