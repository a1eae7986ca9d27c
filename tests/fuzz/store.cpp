// The settings store's file, which a player can edit. An input is the file itself when it begins as SQLite's files do,
// and otherwise SQL that makes it, so that rows of any type and value are within a few changes of a seed.
#include "engine/settings/store.hpp"
#include "engine/settings/settings.hpp"
#include "fuzz/fuzz.hpp"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace fb;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view fileHeader{"SQLite format 3\0", 16};

const fs::path& folder() {
    static const fs::path made = fs::temp_directory_path() / fmt::format("fiddlebox-fuzz-store-{}", getpid());
    return made;
}

/// Statements that reach beyond the file are refused, so that the fuzzer writes nothing else.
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

/// Reads every entry as each type, as games that expect another type do.
void readAsTheGameDoes(const settings::Entries& entries) {
    for (const auto& [key, value] : entries) {
        (void)settings::getInt(key);
        (void)settings::getCount(key);
        (void)settings::getFloat(key);
        (void)settings::getText(key);
        if (!settings::has(key)) fuzz::finding("an entry that was read is gone");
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
    if (input.find("VACUUM") != std::string::npos || input.find("vacuum") != std::string::npos) return -1;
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
        readAsTheGameDoes(store.entries());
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
