/*
 * Photographs scenes at the start, in mid-play and at the result, and then lays the pictures out
 * on contact sheets. The jobs run in processes of their own and hand over nothing but the PNG
 * files, so the parent works out the same file names through pictureOf() and reads the files after
 * the jobs have ended. With every level asked for, just the start of each is taken, at half size.
 */
#include "drive/contact_sheet.hpp"
#include "drive/output.hpp"
#include "drive/session.hpp"

#include <span>

namespace fb::drive {
namespace {

namespace fs = std::filesystem;

/// Lets a scene's entrance, or a result's panel, finish moving.
constexpr double startDelay = 1.5;
constexpr double resultDelay = 0.6;
constexpr float levelScale = 0.5f;
// "start" must stay first, since a run over every level takes just the first entry.
constexpr const char* moments[] = {"start", "play", "result"};

fs::path pictureOf(const Options& options, const Round& round, std::string_view moment) {
    std::string name = round.scene;
    std::ranges::replace(name, ' ', '_');
    // Three digits keep the files in the order of the levels: level 7 gives "-007". Level 0 stands
    // for no particular level and adds nothing.
    if (round.level > 0) name += fmt::format("-{:03}", round.level);
    if (!options.everyLevel) name += fmt::format("-{}", moment);
    return fs::path(options.path) / (name + ".png");
}

/// Takes the picture of mid-play where the player marks it, or else at a time that it is given.
class Photographer : public Session {
public:
    Photographer(std::uint64_t seed, std::string file) : Session(seed), file_(std::move(file)) {}

    void markMidPlay() override {
        // The first mark wins, so a player that marks several moments, or markAt passing on later
        // frames, cannot overwrite the picture.
        if (!std::exchange(marked, true)) shot(file_);
    }

    bool marked = false;
    std::optional<double> markAt;

private:
    void advance(Application& application, double seconds) override {
        application.frame(seconds);
        // If something covers the scene when the time comes, the picture waits for the first frame
        // without a cover.
        if (markAt && time() >= *markAt && !lifecycle::cover()) markMidPlay();
    }

    std::string file_;
};

bool photographStart(const Round& round, const Options& options) {
    Session game(options.seed);
    return game.attempt([&] {
        round.launch(game);
        game.wait(startDelay);
        game.picture(options.everyLevel ? levelScale : 1).savePng(pictureOf(options, round, "start"));
    });
}

bool photographPlay(const Round& round, const Options& options) {
    std::optional<double> halfway;
    // A player that marks no moment plays twice: the first time tells how long its round is.
    for (int take = 0; take < 2; ++take) {
        Photographer game(options.seed, pictureOf(options, round, "play"));
        // Empty on the first take, so that only the player can mark a moment. The second take has
        // the same seed, and so can be photographed at the middle of the first: a round from 2 s
        // to 12 s gives 7 s.
        game.markAt = halfway;
        PlayResult result = PlayResult::Failed;
        const bool sound = game.attempt([&] {
            round.launch(game);
            const double start = game.time();
            result = game.playOneRound();
            halfway = (start + game.time()) / 2;
            game.wait(resultDelay);
            // A second take writes this picture again under the same name.
            game.shot(pictureOf(options, round, "result"));
        });
        if (result == PlayResult::Failed) printError(fmt::format("The player of {} failed", round.scene));
        // A failed first take ends here, as its length says nothing useful about mid-play.
        if (!sound || result == PlayResult::Failed) return false;
        if (game.marked) break;
    }
    return true;
}

} // namespace

bool gallery(const Options& options) {
    fs::create_directories(options.path);
    std::vector<Job> jobs;
    std::map<std::string, std::vector<fs::path>> sheets;
    for (const std::string& scene : chosenScenes(options, true)) {
        const std::vector<Round> rounds = roundsOf(scene, options);
        const bool plays = !options.everyLevel && findPlayer(scene);
        // Scenes with several rounds, or one asked for by name, get a sheet to themselves; the
        // rest share "sheet".
        const bool ownSheet = rounds.size() > 1 || options.scene != "all";
        std::string sheet = ownSheet ? "sheet-" + scene : "sheet";
        std::ranges::replace(sheet, ' ', '_');
        for (const Round& round : rounds) {
            // Captures copies, because the jobs run after the loop and its `rounds` are gone.
            const auto run = [=] {
                return photographStart(round, options) && (!plays || photographPlay(round, options));
            };
            jobs.push_back(
                {run, [scene](const auto& cause) { printError(fmt::format("{} crashed: {}", scene, cause)); }});
            for (const char* moment : std::span(moments).first(options.everyLevel ? 1 : std::size(moments))) {
                // Deletes what an earlier run left, before the jobs start. A picture that is not
                // taken this time, as with a scene that has no player, then shows as an empty cell
                // and not as an old picture.
                fs::remove(sheets[sheet].emplace_back(pictureOf(options, round, moment)));
            }
        }
    }
    const Tally tally = runJobs(jobs, options.jobs);
    for (const auto& [name, pictures] : sheets) makeContactSheets(pictures, fs::path(options.path) / name);
    return printTally(tally);
}

} // namespace fb::drive
