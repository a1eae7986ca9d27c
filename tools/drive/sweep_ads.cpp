// Closes by its own button every full-screen advertisement that a tap on a swept screen brings, or that a scene's
// round brings, each in a launch whose advertisements wait for the player; and answers the exit panel that Back brings
// during the change of the screen that a tap begins.
#include "drive/output.hpp"
#include "drive/session.hpp"
#include "drive/sweep_screens.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/ui/screen_change.hpp"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace fb::drive {
namespace {

using Json = nlohmann::json;

/// How long after the tap a full-screen advertisement may take to come (a fade or a pause first), how long a rewarded
/// one may take to reward, how long a player waits for its close button and for the cover to go, and how long the game
/// is watched running on.
constexpr double adComesWithin = 6;
constexpr double rewardWithin = 5;
constexpr double closeWithin = 3;
constexpr double coverGoesWithin = 5;
constexpr double runOnSeconds = 2;

enum class Close {
    /// As soon as its button can be reached.
    AtOnce,
    /// Once it has rewarded.
    AfterReward,
};

/// Closes the full-screen advertisement on the screen by a touch on its button, as a player does, and watches the game
/// run on. Tells what went wrong, if anything.
std::string closeByItsButton(Session& game, const std::string& format, Close when) {
    if (when == Close::AfterReward &&
        !game.waitUntil([&] { return game.record.ads(format, "reward") > 0; }, rewardWithin)) {
        return "it never rewarded";
    }
    Object* close = nullptr;
    const auto reached = [&close] {
        close = findObject("CloseAdvertisement");
        return close && isReachable(*close) && ui::takesPressAt(Spot(*close).point);
    };
    if (!game.waitUntil(reached, closeWithin)) return "its close button never came within reach or took no press";
    // The finger lands as soon as the button would take it, just after the cover came.
    game.land(Spot(*close));
    game.up();
    if (!game.waitUntil([] { return findObject("SampleAdvertisement") == nullptr; }, closeWithin)) {
        return "its close button did not take the press";
    }
    // What comes after it (a load, another advertisement) closes as in every other sweep.
    game.service("interstitial", "fill");
    game.service("rewarded", "fill");
    if (!game.waitUntil([] { return lifecycle::cover() == nullptr; }, coverGoesWithin)) return "the cover did not go";
    const std::uint64_t frame = clock::frame();
    game.ridesOutAds = true;
    game.wait(runOnSeconds);
    return clock::frame() > frame ? "" : "the game stood still after it";
}

/// A tap on a button in an attended launch and, if it brings a full-screen advertisement, that advertisement closed by
/// a touch on its own close button. Leaves in `marks` the advertisement's format and whether it closed, if one came.
/// Tells whether all went well; a tap that brings no advertisement does.
bool closesByItsButton(const Sweep& sweep, const std::string& button, Close when, const std::filesystem::path& marks) {
    std::string format;
    std::string why;
    bool ran = false;
    try {
        ran = inTrial(sweep, [&](Session& game, const TapButton& tap) {
            // From here on, nobody closes an advertisement but the player.
            game.service("interstitial", "stay_open");
            game.service("rewarded", "stay_open");
            tap(button);
            const auto shown = [&game] {
                if (game.record.ads("rewarded") > 0) return "rewarded";
                return game.record.ads("interstitial") > 0 ? "interstitial" : "";
            };
            const bool came = game.waitUntil(
                [&] { return *shown() != '\0' && findObject("SampleAdvertisement") != nullptr; }, adComesWithin);
            if (!came) return;
            format = shown();
            why = closeByItsButton(game, format, when);
        });
    } catch (const std::exception& error) {
        why = error.what();
    }
    if (!ran && why.empty()) why = "the game failed";
    if (format.empty() && why.empty()) return true;
    const bool passed = why.empty();
    std::ofstream(marks) << Json{{"format", format}, {"passed", passed}};
    printVerdict(sweep, when == Close::AtOnce ? "ad closed at once" : "ad closed after its reward", button, passed,
                 why);
    return passed;
}

/// A round played through by the scene's player, in an attended launch, with every full-screen advertisement that it
/// brings (the one after a win, before the next level) closed by its button as soon as that would take the press.
/// Tells whether all went well; a round that brings no advertisement does.
bool roundClosesItsAds(const Sweep& sweep, const std::filesystem::path& marks) {
    Session game(sweep.seed);
    for (const char* timer : interstitialTimers) game.remote(timer, "0");
    std::string why;
    int shown = 0;
    const bool ran = game.attempt([&] {
        Round{sweep.scene, sweep.level}.launch(game);
        game.wait(settleSeconds);
        game.service("interstitial", "stay_open");
        game.service("rewarded", "stay_open");
        game.record.clear();
        game.closesAdsByButton = true;
        const bool played = game.playOneRound() != PlayResult::Failed;
        if (played) waitUntilStill(game);
        shown = game.record.ads("interstitial") + game.record.ads("rewarded");
        const int closed = game.record.ads("interstitial", "close") + game.record.ads("rewarded", "close");
        if (!played) {
            why = "the round was not played through";
        } else if (closed < shown || lifecycle::cover()) {
            why = fmt::format("{} of {} advertisements closed", closed, shown);
        } else {
            const std::uint64_t frame = clock::frame();
            game.wait(runOnSeconds);
            if (clock::frame() <= frame) why = "the game stood still after them";
        }
    });
    if (!ran && why.empty()) why = "the game failed";
    if (shown == 0 && why.empty()) return true;
    const bool passed = why.empty();
    std::ofstream(marks) << Json{{"passed", passed}};
    printVerdict(sweep, "round, its ads closed by their button", "", passed, why);
    return passed;
}

using Tap = std::pair<Sweep, std::string>;

/// Every button of every screen but those that a scene's first screen shows, which are tapped there only.
std::vector<Tap> tapsOf(const std::vector<Opened>& screens,
                        const std::map<std::string, std::vector<std::string>>& firstScreens) {
    std::vector<Tap> taps;
    forEachListedButton(screens, firstScreens, [&taps](const Sweep& sweep, const Listing&, const std::string& button) {
        taps.emplace_back(sweep, button);
    });
    return taps;
}

/// The marks that a run left, if it left one.
std::optional<Json> readMarks(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return std::nullopt;
    std::ifstream in(file);
    return Json::parse(in);
}

/// The rewarded advertisements among the taps, each closed again in a launch of its own once it has rewarded.
Tally closeAfterRewards(const std::vector<Tap>& taps, const std::filesystem::path& folder, int parallel) {
    std::vector<Job> jobs;
    for (std::size_t index = 0; index < taps.size(); ++index) {
        const std::optional<Json> marks = readMarks(folder / fmt::format("ad-{}.json", index));
        if (!marks || marks->at("format") != "rewarded") continue;
        const auto& [sweep, button] = taps[index];
        const std::filesystem::path again = folder / fmt::format("rewarded-{}.json", index);
        jobs.push_back({[sweep, button, again] {
                            // The same launch brings the same advertisement; one that does not come fails.
                            return closesByItsButton(sweep, button, Close::AfterReward, again) &&
                                   std::filesystem::exists(again);
                        },
                        [sweep, button](const std::string& cause) {
                            printVerdict(sweep, "ad closed after its reward", button, false, cause);
                        }});
    }
    return runJobs(jobs, parallel);
}

/// A tap on a button and, if it begins a change of the screen (a load, a fade, a pause before a reload), Back in the
/// next frame: the exit panel that it brings must take its "Keep playing" and go, and the game run on. Leaves in
/// `marks` whether it did, if Back brought the panel. Tells whether all went well; a tap that changes nothing does.
bool backInChangeIsAnswered(const Sweep& sweep, const std::string& button, const std::filesystem::path& marks) {
    std::string why;
    bool asked = false;
    bool ran = false;
    try {
        ran = inTrial(sweep, [&](Session& game, const TapButton& tap) {
            tap(button);
            if (!ui::screenChanging() || lifecycle::cover()) return;
            game.back();
            game.frames();
            if (!game.shows("ExitPanal")) return;
            asked = true;
            Object* answer = nullptr;
            const auto reached = [&answer] {
                answer = findObject("ExitNo");
                return answer && isReachable(*answer) && ui::takesPressAt(Spot(*answer).point);
            };
            if (!game.waitUntil(reached, closeWithin)) {
                why = "its \"Keep playing\" never came within reach or took no press";
                return;
            }
            game.land(Spot(*answer));
            game.up();
            if (!game.waitUntil([&game] { return !game.shows("ExitPanal"); }, closeWithin)) {
                why = "its \"Keep playing\" did not take the press";
                return;
            }
            const std::uint64_t frame = clock::frame();
            game.ridesOutAds = true;
            game.wait(runOnSeconds);
            if (clock::frame() <= frame) why = "the game stood still after it";
        });
    } catch (const std::exception& error) {
        why = error.what();
    }
    if (!ran && why.empty()) why = "the game failed";
    if (!asked && why.empty()) return true;
    const bool passed = why.empty();
    std::ofstream(marks) << Json{{"passed", passed}};
    printVerdict(sweep, "back during its change", button, passed, why);
    return passed;
}

} // namespace

bool sweepAds(const Options& options) {
    std::vector<Sweep> sweeps = chosenSweeps(options);
    for (Sweep& sweep : sweeps) sweep.adsDue = true;
    std::string made = (std::filesystem::temp_directory_path() / "fiddlebox-sweep-XXXXXX").string();
    if (!mkdtemp(made.data())) throw std::runtime_error("cannot make a folder for the sweep");
    const std::filesystem::path folder = made;

    // The screens of the button sweep with `--opened`, but for those behind an advertisement.
    Tally tally;
    tally.failed = listScreens(sweeps, folder, options.jobs);
    const std::map<std::string, std::vector<std::string>> firstScreens = firstScreensOf(sweeps, folder);
    std::vector<Opened> screens{{sweeps, folder}};
    for (Opened& deeper : deeperScreens(sweeps, folder, options.jobs, firstScreens, tally)) {
        screens.push_back(std::move(deeper));
    }

    // Each tap in an attended launch, and the advertisement that it brings closed at once; and the rounds that the
    // scenes' players play, whose advertisements come after their last touch.
    const std::vector<Tap> taps = tapsOf(screens, firstScreens);
    std::vector<Job> jobs;
    std::vector<std::filesystem::path> marks;
    for (const auto& [sweep, button] : taps) {
        const std::filesystem::path file = folder / fmt::format("ad-{}.json", marks.size());
        marks.push_back(file);
        jobs.push_back({[sweep, button, file] { return closesByItsButton(sweep, button, Close::AtOnce, file); },
                        [sweep, button](const std::string& cause) {
                            printVerdict(sweep, "ad closed at once", button, false, cause);
                        }});
    }
    // And Back in the change of the screen that a tap begins.
    for (const auto& [sweep, button] : taps) {
        const std::filesystem::path file = folder / fmt::format("back-{}.json", marks.size());
        marks.push_back(file);
        jobs.push_back({[sweep, button, file] { return backInChangeIsAnswered(sweep, button, file); },
                        [sweep, button](const std::string& cause) {
                            printVerdict(sweep, "back during its change", button, false, cause);
                        }});
    }
    for (const Sweep& sweep : sweeps) {
        if (sweep.stage != Stage::Result) continue;
        const std::filesystem::path file = folder / fmt::format("round-{}.json", marks.size());
        marks.push_back(file);
        jobs.push_back({[sweep, file] { return roundClosesItsAds(sweep, file); },
                        [sweep](const std::string& cause) { printVerdict(sweep, "round", "", false, cause); }});
    }
    tally.failed += runJobs(jobs, options.jobs).failed;
    // A tap or a round that brought no advertisement is no run of this sweep.
    for (const std::filesystem::path& file : marks) {
        const std::optional<Json> left = readMarks(file);
        if (left && left->at("passed").get<bool>()) ++tally.passed;
    }

    const Tally rewarded = closeAfterRewards(taps, folder, options.jobs);
    std::filesystem::remove_all(folder);
    tally.passed += rewarded.passed;
    tally.failed += rewarded.failed;
    return printTally(tally);
}

} // namespace fb::drive
