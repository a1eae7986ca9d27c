// The settings store's file, which a player can edit. An input is the file itself when it begins as SQLite's files do,
// and otherwise SQL that makes it, so that rows of any type and value are within a few changes of a seed.
#include "engine/settings/store.hpp"
#include "engine/settings/settings.hpp"
#include "fuzz/fuzz.hpp"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <utility>

using namespace fb;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view fileHeader{"SQLite format 3\0", 16};

const fs::path& folder() {
    static const fs::path made = fs::temp_directory_path() / fmt::format("fiddlebox-fuzz-store-{}", getpid());
    return made;
}

/// Statements that reach beyond the file are refused, so that the fuzzer writes nothing else. VACUUM, also into
/// another file, asks to attach one first and is refused with them.
int withinTheFile(void*, int action, const char*, const char*, const char*, const char*) {
    return action == SQLITE_ATTACH || action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
}

void makeWithSql(const fs::path& file, const std::string& sql) {
    sqlite3* connection = nullptr;
    if (sqlite3_open(file.c_str(), &connection) == SQLITE_OK) {
        sqlite3_limit(connection, SQLITE_LIMIT_ATTACHED, 0);
        sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, 1 << 20);
        sqlite3_set_authorizer(connection, withinTheFile, nullptr);
        sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(connection);
}

bool same(const settings::Value& a, const settings::Value& b) {
    const auto* x = std::get_if<float>(&a);
    const auto* y = std::get_if<float>(&b);
    if (x && y && std::isnan(*x) && std::isnan(*y)) return true;
    return a == b;
}

bool same(const settings::Entries& a, const settings::Entries& b) {
    return std::ranges::equal(
        a, b, [](const auto& x, const auto& y) { return x.first == y.first && same(x.second, y.second); });
}

/// A row as SQLite itself gives it, to hold the store's typed reads against.
struct Row {
    int type;
    sqlite3_int64 whole;
    double real;
    std::string text;
};

std::map<std::string, Row> rowsIn(const fs::path& file) {
    std::map<std::string, Row> rows;
    sqlite3* connection = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(connection, "SELECT key, value FROM settings", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            Row row{sqlite3_column_type(statement, 1),
                    sqlite3_column_int64(statement, 1),
                    sqlite3_column_double(statement, 1),
                    {}};
            if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))) {
                row.text.assign(text, sqlite3_column_bytes(statement, 1));
            }
            rows[std::string(key, sqlite3_column_bytes(statement, 0))] = row;
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return rows;
}

/// Reads every row as each type, as games that expect another type do, and checks each read against the row: the
/// getter of the row's type gives its value where that type can hold it, and every other read gives the fallback.
void readAsTheGameDoes(const std::map<std::string, Row>& rows) {
    using Floats = std::numeric_limits<float>;
    if (settings::Store::current().entries().size() != rows.size()) {
        fuzz::finding("the store holds other entries than the file");
    }
    for (const auto& [key, row] : rows) {
        if (!settings::has(key)) fuzz::finding("a row of the file is missing from the store");
        const bool isInt = row.type == SQLITE_INTEGER && std::in_range<int>(row.whole);
        const bool isFloat =
            (row.type == SQLITE_FLOAT && (std::isinf(row.real) || std::abs(row.real) <= Floats::max())) ||
            row.type == SQLITE_NULL; // not-a-number, which SQLite keeps as null
        const bool isText = row.type == SQLITE_TEXT || row.type == SQLITE_BLOB;
        for (const int fallback : {-7, 7}) {
            const int asInt = isInt ? static_cast<int>(row.whole) : fallback;
            if (settings::getInt(key, fallback) != asInt) fuzz::finding("an integer read gives another value");
            if (settings::getCount(key, fallback) != std::max(asInt, 0)) {
                fuzz::finding("a count read gives another value");
            }
            const float asFloat = row.type == SQLITE_NULL ? Floats::quiet_NaN()
                                  : isFloat               ? static_cast<float>(row.real)
                                                          : static_cast<float>(fallback);
            const float read = settings::getFloat(key, static_cast<float>(fallback));
            if (!(read == asFloat || (std::isnan(read) && std::isnan(asFloat)))) {
                fuzz::finding("a real read gives another value");
            }
            const std::string other = std::to_string(fallback);
            if (settings::getText(key, other) != (isText ? row.text : other)) {
                fuzz::finding("a text read gives another value");
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A run that ends normally leaves no folder behind; one that is killed leaves its folder, named by its process.
    // The name is made first, so that it outlives the handler.
    (void)folder();
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(folder(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::text(data, size);
    fs::remove_all(folder());
    fs::create_directories(folder());
    const fs::path file = folder() / "settings.db";
    if (input.starts_with(fileHeader)) {
        std::ofstream(file, std::ios::binary).write(input.data(), std::ssize(input));
    } else {
        makeWithSql(file, input);
    }

    settings::Entries kept;
    {
        settings::Store store(folder().string());
        // A file that the store set aside is checked no further here: the store starts afresh, as the tests show.
        if (!fs::exists(folder() / "settings-damaged-1.db")) readAsTheGameDoes(rowsIn(file));
        settings::addInt("Level");
        settings::setText("FuzzNote", "a line of text");
        settings::setFloat("FuzzVolume", 0.5f);
        settings::save();
        kept = store.entries();
    }
    settings::Store reopened(folder().string());
    if (!same(reopened.entries(), kept)) fuzz::finding("the store lost or changed what it saved");
    return 0;
}
