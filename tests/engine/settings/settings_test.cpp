/*
 * Runs the settings against real SQLite files in a scratch directory: what survives a run, what is
 * refused, and what happens to a file that is damaged, locked, unwritable or left by a killed
 * process. The getters and setters are free functions, and a Store in scope ties them to a
 * directory. Closing one Store and opening another on the same directory therefore plays the part
 * of a new run. Several tests change settings.db directly between two Stores and expect a message
 * on stderr.
 */
#include "engine/settings/settings.hpp"

#include "engine/engine_test.hpp"
#include "engine/settings/store.hpp"
#include "scratch_directory.hpp"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <fstream>

namespace fb::settings {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Captures can't be nested, since googletest allows one stderr capture at a time. Values that the
// action works out have to be checked inside it.
std::string messagesOf(const Action& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

class Settings : public EngineTest {
protected:
    // There is no save() here: the score has to reach the file by the time the Store has left its
    // scope.
    void storeScore(int score) {
        const Store store(directory.path());
        setInt("Score", score);
    }
    // The result is read before the Store closes. -1 stands for a score that isn't there.
    int storedScore() {
        const Store store(directory.path());
        return getInt("Score", -1);
    }

    ScratchDirectory directory;
};

TEST_F(Settings, EntriesKeepTheirTypeAndCaseAcrossRuns) {
    // A quote, a null and a byte that isn't valid UTF-8. The length 8 is passed because the null
    // would otherwise end the string after five characters.
    const std::string awkward("it's \0 \xff", 8);
    {
        const Store store(directory.path());
        setInt("level", 3);
        setFloat("Level", 2.f);
        setText("digits", "12");
        setText("awkward", awkward);
        setInt("gone", 1);
        save();
        // Removed after the explicit save(), so the removal has to reach the file when the Store
        // closes.
        remove("gone");
    }
    const Store store(directory.path());
    EXPECT_EQ(getInt("level"), 3);
    EXPECT_EQ(getFloat("Level"), 2.f);
    // "Level" holds a float, and a getter of another type gives its fallback instead of
    // converting. The 3 under "level" must not show up here either.
    EXPECT_EQ(getInt("Level", -1), -1);
    EXPECT_EQ(getInt("digits", -1), -1);
    EXPECT_EQ(getText("awkward"), awkward);
    EXPECT_FALSE(has("gone"));
}

TEST_F(Settings, ACountIsNeverNegative) {
    EXPECT_EQ(getCount("Coins", 5), 5);
    setInt("Coins", -3);
    // A stored negative reads as 0, not as the fallback 5, which is for a missing key.
    EXPECT_EQ(getCount("Coins", 5), 0);
}

TEST_F(Settings, ANumberBeyondTheGettersTypeReadsAsTheFallbackAndStaysInTheFile) {
    // The text in stored is an SQL literal. It goes unchanged into the INSERT and later into the
    // comparison, so the quotes of a text row belong to it.
    struct Case {
        const char* stored;
        int asInt;
        float asFloat;
    };
    // -1 is the fallback of every read below. Each row is kept under its value as written, without the quotes.
    const auto keyOf = [](std::string_view stored) { return std::string(stored[0] == '\'' ? "text" : stored); };
    // The integers lie on and just past both ends of int, then at the end of 64 bits. Of the
    // reals, -3.0e38 still fits a float, whose limit is about 3.4e38, and 1e300 doesn't.
    const Case cases[] = {
        {"7", 7, -1},
        {"2147483647", INT_MAX, -1},
        {"-2147483648", INT_MIN, -1},
        {"2147483648", -1, -1},
        {"-2147483649", -1, -1},
        {"9223372036854775807", -1, -1},
        {"0.25", -1, 0.25f},
        {"-3.0e38", -1, -3e38f},
        {"1e300", -1, -1},
        {"-1e300", -1, -1},
        {"'12'", -1, -1},
    };
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open((directory / "settings.db").c_str(), &connection), SQLITE_OK);
    std::string rows = "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;";
    for (const Case& row : cases) {
        rows += fmt::format("INSERT INTO settings VALUES ('{}', {});", keyOf(row.stored), row.stored);
    }
    ASSERT_EQ(sqlite3_exec(connection, rows.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    {
        const Store store(directory.path());
        for (const Case& row : cases) {
            SCOPED_TRACE(row.stored);
            const std::string key = keyOf(row.stored);
            EXPECT_TRUE(has(key));
            EXPECT_EQ(getInt(key, -1), row.asInt);
            EXPECT_EQ(getFloat(key, -1), row.asFloat);
            EXPECT_EQ(getText(key, "none"), row.stored[0] == '\'' ? "12" : "none");
        }
        // A real write, so that the comparison below covers a file which the settings have saved
        // with these rows in it.
        setInt("Level", 2);
        save();
    }
    for (const Case& row : cases) {
        SCOPED_TRACE(row.stored);
        // SQLite compares the values itself, so no 64-bit integer or double is squeezed through a
        // C++ type on the way. The column has no declared type, so a text '12' would not equal a
        // number 12.
        const std::string same =
            fmt::format("SELECT value = {} FROM settings WHERE key = '{}'", row.stored, keyOf(row.stored));
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(connection, same.c_str(), -1, &statement, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(statement, 0), 1);
        sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
}

TEST_F(Settings, WithoutAStoreTheyLastOneRun) {
    setInt("Count", INT_MAX - 1);
    // The sum would pass INT_MAX by 4 and stops there instead of overflowing.
    EXPECT_EQ(addInt("Count", 5), INT_MAX);
    launch();
    EXPECT_FALSE(has("Count"));
}

TEST_F(Settings, ADamagedFileIsSetAside) {
    const std::string file = directory / "settings.db";
    // The first damage replaces the whole file with text that is no database, the second cuts 4096
    // bytes off its end.
    const Action damages[] = {[&] { std::ofstream(file) << std::string(5000, 'x'); },
                              [&] { fs::resize_file(file, fs::file_size(file) - 4096); }};
    int number = 0;
    for (const Action& damage : damages) {
        storeScore(7);
        damage();
        // Taken after the damage: the file set aside must be the damaged one at its full size, not
        // a repaired or emptied copy.
        const auto size = fs::file_size(file);
        EXPECT_THAT(messagesOf([&] { EXPECT_EQ(storedScore(), -1); }), HasSubstr("damaged"));
        // The number goes up with each round, so the second damaged file must not replace the
        // first.
        EXPECT_EQ(fs::file_size(directory / fmt::format("settings-damaged-{}.db", ++number)), size);
        storeScore(8);
        EXPECT_EQ(storedScore(), 8);
    }
}

TEST_F(Settings, RowsOutOfKeyOrderAreDamage) {
    {
        const Store store(directory.path());
        setInt("Blood", 1);
        setInt("Coins", 250);
    }
    // An edit that renames a key in place, so that its row lies out of order with the same key as another.
    const std::string file = directory / "settings.db";
    std::ifstream original(file, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(original), {});
    original.close();
    // Both names have five letters, so nothing else in the file moves. If the key weren't found,
    // replace() would throw on the position and the test would fail rather than pass on an
    // unchanged file.
    bytes.replace(bytes.find("Coins"), 5, "Blood");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    // No score was ever stored here, so the message is the evidence and not the -1.
    EXPECT_THAT(messagesOf([&] { EXPECT_EQ(storedScore(), -1); }), HasSubstr("damaged"));
    {
        const Store store(directory.path());
        setInt("Blood", 3);
    }
    const Store store(directory.path());
    EXPECT_EQ(getInt("Blood"), 3);
}

TEST_F(Settings, ATableThatTheGameCannotWriteIsDamage) {
    // SQLite opens all of these without complaint, but they don't behave like the plain table. The
    // unique index refuses two keys with equal values, and RAISE(IGNORE) drops an insert without
    // reporting an error.
    const std::string schemas[] = {
        // A column too many, as an edit that pasted part of the line again left it.
        "CREATE TABLE settings (key TEXT PRIMARY KEY, valuIMARY KEY, value) WITHOUT ROWID",
        "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID; CREATE UNIQUE INDEX once ON "
        "settings(value)",
        "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "CREATE TRIGGER never BEFORE INSERT ON settings BEGIN SELECT RAISE(IGNORE); END",
        // The game's table with the key "Score" kept as bytes, which a write of the key as text never replaces.
        "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "INSERT INTO settings VALUES (x'53636f7265', 7)",
    };
    for (const std::string& schema : schemas) {
        SCOPED_TRACE(schema);
        fs::remove_all(directory.path());
        // sqlite3_open creates a file but no directories.
        fs::create_directories(directory.path());
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open((directory / "settings.db").c_str(), &connection), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(connection, schema.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);

        EXPECT_THAT(messagesOf([&] { storeScore(5); }), HasSubstr("damaged"));
        // The score set during the run that found the damage must be in the new file, so replacing
        // the file may not lose it.
        EXPECT_EQ(storedScore(), 5);
    }
}

TEST_F(Settings, AFileThatAsksForANewerWriterIsDamage) {
    // The header's write and read versions, at bytes 18 and 19. A write version above 2 says that only a newer library
    // may change the file. A read version of 1 keeps a rollback journal, which the game then fails to turn into a log.
    const std::array<std::array<char, 2>, 2> versions{{{10, 2}, {char(254), 1}}};
    for (const auto& version : versions) {
        SCOPED_TRACE(testing::PrintToString(version));
        fs::remove_all(directory.path());
        storeScore(7);
        {
            // Opening for both reading and writing keeps the other bytes, where writing alone
            // would empty the file. The block closes the stream before the next Store opens the
            // database.
            std::fstream file(directory / "settings.db", std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(18);
            file.write(version.data(), version.size());
        }
        EXPECT_THAT(messagesOf([&] { storeScore(5); }), HasSubstr("damaged"));
        EXPECT_EQ(storedScore(), 5);
    }
}

TEST_F(Settings, AnUnusableDirectoryIsReportedOnceAndPlayGoesOn) {
    // An ordinary file stands where the path below needs a directory, so "file/data" can't be
    // created.
    std::ofstream(directory / "file") << "in the way";
    const std::string messages = messagesOf([&] {
        const Store store(directory / "file/data");
        setInt("Score", 4);
        frames();
        EXPECT_EQ(addInt("Score"), 5);
    });
    EXPECT_THAT(messages, HasSubstr("cannot be saved"));
    // One line in all, although a frame and the closing Store both had changes to save.
    EXPECT_EQ(std::ranges::count(messages, '\n'), 1);
}

TEST_F(Settings, ASecondCopyReadsButNeverWrites) {
    {
        const Store first(directory.path());
        setInt("Score", 4);
        // Lets a frame save the 4 before the second Store opens, which then counts on from it to 5
        // in memory. The file must still say 4 at the end.
        frames();
        const std::string messages = messagesOf([&] {
            const Store second(directory.path());
            EXPECT_EQ(addInt("Score"), 5);
        });
        EXPECT_THAT(messages, HasSubstr("another copy"));
    }
    EXPECT_EQ(storedScore(), 4);
}

TEST_F(Settings, WhatAFullDiskRefusedIsSavedOnceThereIsRoom) {
    // Runs in the child process of EXPECT_EXIT, so the limit and the ignored signal don't reach
    // the other tests.
    const auto fillTheDisk = [&] {
        const Store store(directory.path());
        // By default SIGXFSZ kills the process at the limit. Ignored, the write fails with an
        // error, much as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered, because a process without privileges can't raise its
        // hard limit again.
        rlimit limit{.rlim_cur = 1024, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        setInt("Score", 4);
        frames();
        limit.rlim_cur = RLIM_INFINITY;
        setrlimit(RLIMIT_FSIZE, &limit);
        // A later change gives the next frame something to save, and the refused score has to go
        // along with it.
        setInt("Other", 1);
        frames();
        // _exit runs no destructors, so the closing Store can't be what saved the score.
        _exit(0);
    };
    EXPECT_EXIT(fillTheDisk(), testing::ExitedWithCode(0), "cannot be saved");
    EXPECT_EQ(storedScore(), 4);
}

// A child process counts up and reports each number through a pipe once its frame is over, until
// it is killed at a random moment. The directory is kept between rounds, so each child continues
// from the file that the previous kill left.
TEST_F(Settings, AKillLosesNoFinishedFrame) {
    constexpr int kills = 200;
    // The fixed seed repeats the same row of delays in every run.
    Random random(5);
    for (int round = 0; round < kills; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            const Store store(directory.path());
            // The child leaves this loop by the kill or by _exit, so it never runs on into the
            // parent's part of the test.
            while (true) {
                const int count = addInt("Count");
                setText("Copy", std::to_string(count));
                frames();
                if (write(channel[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        // While the parent held this end open, the read loop below would wait forever instead of
        // seeing the end of the pipe.
        close(channel[1]);
        usleep(random.range(0, 8000));
        kill(saver, SIGKILL);
        // The child has to be gone before its database is opened here.
        waitpid(saver, nullptr, 0);
        // Ends up as the last number reported, or stays 0 if the kill came before the first.
        int finished = 0;
        while (read(channel[0], &finished, sizeof finished) > 0) continue;
        close(channel[0]);

        const Store store(directory.path());
        // The file may be ahead, since a kill can fall between the save and the report.
        ASSERT_GE(getInt("Count"), finished);
        // Both values are set in the same frame and must be saved together or not at all. The "0"
        // matches the count of a child killed before its first save.
        ASSERT_EQ(getText("Copy", "0"), std::to_string(getInt("Count")));
    }
    EXPECT_FALSE(fs::exists(directory / "settings-damaged-1.db"));
}

} // namespace
} // namespace fb::settings
