/*
 * Runs the driver's commands inside the test process and reads what they print. A test passes a
 * command or a script to run, which keeps the captured text in output, and the helpers then parse
 * the JSON lines of that text by kind. The games played are small practice scenes with faults
 * built in, so failures can be checked as closely as successes.
 */
#include "drive/commands.hpp"
#include "scratch_directory.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace fb::drive {
namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// The reading helpers see only the latest run, since each run replaces output. A test that
// compares two runs has to copy the text in between.
class Driver : public testing::Test {
protected:
    bool run(bool (*command)(const Options&), const Options& options) {
        // GoogleTest allows one capture of stdout at a time, so a command has to return before the
        // next one starts.
        testing::internal::CaptureStdout();
        const bool passed = command(options);
        output = testing::internal::GetCapturedStdout();
        return passed;
    }

    bool runScript(const std::string& text, Options options = {}) {
        options.path = directory / "script";
        // The temporary stream is closed at the end of this statement, so the whole script is on
        // disk before the command opens it.
        std::ofstream(options.path) << text;
        return run(script, options);
    }

    /// Every printed line of a kind.
    std::vector<Json> printedLines(const std::string& kind) const {
        std::vector<Json> entries;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            // Lines that are not JSON, such as the closing count of passes, are skipped. A line
            // that opens with a brace but does not parse throws and fails the test.
            if (!line.starts_with('{')) continue;
            Json entry = Json::parse(line);
            if (entry.at("kind") == kind) entries.push_back(std::move(entry));
        }
        return entries;
    }

    /// One field of every printed line of a kind.
    std::vector<Json> printed(const std::string& kind, const std::string& field) const {
        std::vector<Json> values;
        for (const Json& entry : printedLines(kind)) values.push_back(entry.at(field));
        return values;
    }

    /// When a service's operation was first called.
    double timeOf(std::string_view service, std::string_view name) const {
        for (const Json& call : printedLines("call")) {
            if (call.at("service") == service && call.at("name") == name) return call.at("t");
        }
        // Throws because any number returned here could satisfy a comparison of times by accident.
        // Calls are printed only when the run was given the calls option.
        throw std::runtime_error(fmt::format("{} was never asked to {}", service, name));
    }

    /// The arguments of each printed call of a service's operation.
    std::vector<Json> calls(std::string_view service, std::string_view name) const {
        std::vector<Json> args;
        for (const Json& call : printedLines("call")) {
            if (call.at("service") == service && call.at("name") == name) args.push_back(call.at("args"));
        }
        return args;
    }

    ScratchDirectory directory;
    std::string output;
};

TEST_F(Driver, AScriptCountsFromTheTopLeftAndKeepsItsStoreAcrossLaunches) {
    // The cup is 600 by 400, centred 460 above the middle of the canvas. Counted from the top left
    // of 1080 by 1920, its centre is at 540, 500 and its corner at 540 - 300 = 240, 500 - 200 =
    // 300. The tap at 540 1420 would hit it only if y counted from the bottom, so Roll must still
    // be null after that one.
    ASSERT_TRUE(runScript(R"(
        set "A key" 1.5
        launch "Paper"
        tap 540 1420
        get "Roll"
        tap 540 500
        tree
        quit
        launch
        get "Roll"
        get "A key")"))
        << output;
    EXPECT_THAT(printed("scene", "name"), ElementsAre("GameSelection", "LoadingScene", "Paper", "GameSelection"));
    // The second and third values are read after the relaunch: the roll made before quitting and
    // the number set before the first launch.
    EXPECT_THAT(printed("value", "value"), ElementsAre(Json(), testing::Ne(Json()), 1.5));
    EXPECT_THAT(output, HasSubstr(R"("rect":[240,300,600,400],"text":"Roll")"));
}

TEST_F(Driver, TheSeedDecidesTheRun) {
    const auto transcript = [&](std::uint64_t seed) {
        EXPECT_TRUE(runScript("launch \"Paper\"\nplay\nwait 5\nget \"Roll\"", {.seed = seed})) << output;
        return output;
    };
    // The whole output is compared, so everything printed has to repeat with the seed, not just
    // the roll.
    EXPECT_EQ(transcript(7), transcript(7));
    EXPECT_NE(transcript(7), transcript(8));
}

TEST_F(Driver, AMistakeOrAFaultFailsTheScript) {
    // Each script holds one mistake, from an unknown command to a number too large for a 32-bit
    // int. The last one is a fault of the game itself: at stage 3 the cup's click handler throws.
    for (const char* text : {"jump", "wait", "wait soon", "wait -1", "tap 1 2", "set \"Key\" [1]",
                             "set \"Key\" 3000000000", "service \"fetch\" \"maybe\"", "service \"fetch\" \"ok\" -2",
                             "launch \"Nowhere\"", "launch\ntap \"Nothing\"", "launch\ndrag 1 2 3 4 5 6",
                             "launch\nshot \"/proc/no/a.png\"", "set \"Stage\" 3\nlaunch \"Paper\"\ntap \"Cup\""}) {
        EXPECT_FALSE(runScript(text)) << text;
        EXPECT_EQ(printed("error", "text").size(), 1u) << text;
    }
}

TEST_F(Driver, CallsAreShownWhenAskedForWithTheConsentTheAdExtrasAndTheRawPlacement) {
    const std::string text = R"(
        remote "TimersResetAllGame" true
        remote "LoadingAdsTimeIfResetAllAdsTrueFirstAds" 20
        launch "Stamp"
        wait 25
        tap 100 100
        wait 3)";
    ASSERT_TRUE(runScript(text)) << output;
    // The same script runs twice, and without the option no call may be printed.
    EXPECT_THAT(printed("call", "name"), testing::IsEmpty());

    ASSERT_TRUE(runScript(text, {.calls = true})) << output;
    EXPECT_THAT(calls("consent", "update"), ElementsAre(Json::parse(R"({"debug":false})")));
    // A size of 1 also catches a service that is started or told twice.
    EXPECT_THAT(calls("firebase", "set_consent"), SizeIs(1));
    EXPECT_THAT(calls("adjust", "data_sharing"), SizeIs(1));
    EXPECT_THAT(calls("max", "start"), SizeIs(1));
    EXPECT_THAT(calls("admob", "start"), SizeIs(1));
    EXPECT_THAT(calls("admob", "request"), Contains(Json::parse(R"({"npa":"0"})")));
    EXPECT_THAT(calls("adjust", "placement"), ElementsAre(Json::parse(R"({"raw":"LoadingScene"})")));
    EXPECT_THAT(printed("ad", "placement"), Contains("LoadingScene"));
}

// The ads set-up and each successful fetch restart the pacing, so the first interstitial of the loading scene waits
// for its delay counted from whichever of the two came later.
TEST_F(Driver, APacingDelayCountsFromTheLaterOfTheAdsSetUpAndTheFetch) {
    struct Case {
        const char* fetch;
        double secondsInTheGame;
        bool showsAnInterstitial;
    };
    // The last two cases differ only in how long the game is played, which shows that a late fetch
    // postpones the advertisement and does not lose it.
    for (const auto& [fetch, seconds, shows] : {Case{"", 25, true}, Case{"service \"fetch\" \"ok\" 25", 25, false},
                                                Case{"service \"fetch\" \"ok\" 25", 40, true}}) {
        ASSERT_TRUE(runScript(fmt::format(R"(
            remote "TimersResetAllGame" true
            remote "LoadingAdsTimeIfResetAllAdsTrueFirstAds" 20
            {}
            launch "Stamp"
            wait {}
            tap 100 100
            wait 3)",
                                          fetch, seconds),
                              {.calls = true}))
            << output;
        const std::string delayed = fetch[0] ? "with the fetch delayed" : "with a prompt fetch";
        // Confirms that the script produced the order of events the case is about, before the
        // advertisement is judged.
        EXPECT_EQ(timeOf("firebase", "activate") > timeOf("max", "start"), fetch[0] != '\0') << delayed;
        EXPECT_EQ(std::ranges::count(printed("ad", "placement"), Json("LoadingScene")) > 0, shows)
            << delayed << ", after " << seconds << " s in the game";
    }
}

TEST_F(Driver, PlayReportsEveryLevelInOrderEvenOneThatCrashes) {
    // Level 3 throws and level 4 aborts. An abort ends the process it happens in, so the levels
    // cannot be played in this one. With two jobs they may also finish out of order, yet must be
    // reported by number.
    EXPECT_FALSE(run(play, {.scene = "Paper", .everyLevel = true, .jobs = 2}));
    EXPECT_THAT(printed("play", "level"), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(printed("play", "result"), ElementsAre("won", "won", "failed", "failed"));
    EXPECT_THAT(output, testing::EndsWith("2 passed, 2 failed\n"));
}

TEST_F(Driver, PlayingAllFailsForAGameWithoutAPlayer) {
    // Stamp shows the same dice as Paper, but no player is registered for it, so it must count as
    // failed and not be passed over.
    EXPECT_FALSE(run(play, {.scene = "all", .jobs = 2}));
    EXPECT_THAT(output, HasSubstr(R"("scene":"Paper","level":1,"result":"won")"));
    EXPECT_THAT(output, HasSubstr(R"("scene":"Stamp","level":1,"result":"failed")"));
    EXPECT_THAT(output, HasSubstr("Stamp has no scripted player"));
}

TEST_F(Driver, TheMonkeyFindsATrapAndAnUncheckedStoredValue) {
    EXPECT_TRUE(run(monkey, {.scene = "Paper", .seconds = 30})) << output;

    // What the monkey does follows from its seed, so another seed may not reach the same fault
    // within 30 seconds.
    EXPECT_FALSE(run(monkey, {.seed = 6, .scene = "Paper", .hostile = true, .seconds = 30}));
    EXPECT_THAT(output, HasSubstr("negative values"));
    EXPECT_THAT(printed("monkey", "seed"), ElementsAre(6));

    // The scene is covered by a lid that takes every tap, which leaves the monkey no way out.
    EXPECT_FALSE(run(monkey, {.scene = "Clackers", .seconds = 1}));
    EXPECT_THAT(output, HasSubstr("hub cannot be reached"));
}

TEST_F(Driver, TheGalleryHasThreePicturesOfAGameAndTheirSheet) {
    ASSERT_TRUE(run(gallery, {.scene = "Paper", .path = directory.path()})) << output;
    for (const char* name : {"Paper-start.png", "Paper-play.png", "Paper-result.png", "sheet-Paper-1.png"}) {
        EXPECT_TRUE(std::filesystem::exists(directory / name)) << name;
    }
}

} // namespace
} // namespace fb::drive
