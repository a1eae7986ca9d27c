/*
 * Runs simulated play under two guards and works out which scenes and levels to play. Frames pass
 * through `runFrame`, which checks the round's deadline, re-arms a real-time alarm and feeds the
 * touch that closes an advertisement before it advances the game. `attempt` turns exceptions into
 * recorded faults, so `playOneRound` can restore its state after a player that throws.
 */
#include "drive/session.hpp"

#include "app/launch.hpp"
#include "drive/output.hpp"
#include "engine/input/feed.hpp"
#include "engine/ui/screen_change.hpp"
#include "shell/flow/scene_names.hpp"

#include <unistd.h>

#include <stdexcept>

namespace fb::drive {
namespace {

// In simulated seconds, counted from the start of the round.
constexpr double longestRound = 30 * 60;
/// Real seconds that one simulated second may take before the process is ended as stuck.
constexpr unsigned watchdogSeconds = 180;
constexpr int mostErrorsPrinted = 10;

} // namespace

Session::Session(std::uint64_t seed, const std::string& dataDirectory) : Harness(seed, dataDirectory) {
    journal.listen([printed = 0](const platform::JournalEntry& entry) mutable {
        // `printed` goes up only for errors, since `&&` stops at other kinds; the eleventh error
        // and later ones stay unprinted.
        if (entry.kind == "error" && ++printed <= mostErrorsPrinted) print(entry);
    });
}

Session::~Session() {
    alarm(0);
}

// The answer covers the whole session: a fault from earlier work makes it false even when this
// work went well.
bool Session::attempt(const Action& work) {
    try {
        work();
    } catch (const std::exception& error) {
        log::fault(error.what());
    }
    alarm(0);
    return errors.empty();
}

PlayResult Session::playOneRound() {
    PlayResult result = PlayResult::Failed;
    const bool rodeOutAds = std::exchange(ridesOutAds, true);
    // `attempt` would also report older faults, so the round is judged by whether the count of
    // errors grew.
    const std::size_t errorsBefore = errors.size();
    playerDeadline_ = time() + longestRound;
    attempt([&] { result = playScene(*this); });
    playerDeadline_.reset();
    ridesOutAds = rodeOutAds;
    return errors.size() == errorsBefore ? result : PlayResult::Failed;
}

void Session::runFrame(Application& application, double seconds) {
    if (playerDeadline_ && time() > *playerDeadline_) throw std::runtime_error("The scripted player never finishes");
    if (time() >= nextWatchdogReset_) {
        // Each call replaces the pending alarm. If 180 real seconds pass before simulated time
        // moves on by one second, SIGALRM ends the process.
        alarm(watchdogSeconds);
        nextWatchdogReset_ = time() + 1;
    }
    if (closesAdsByButton) closeAdByButton();
    advance(application, seconds);
}

void Session::closeAdByButton() {
    // A finger of its own, which no scripted player uses.
    constexpr int finger = 9;
    // The press lasts one frame: a call that finds it begun lifts the finger and counts it.
    if (std::exchange(pressingClose_, false)) {
        input::feed::fingerUp(finger);
        ++adsClosedByButton;
        return;
    }
    Object* close = findObject("CloseAdvertisement");
    if (!close || !isReachable(*close) || !ui::takesPressAt(Spot(*close).point)) return;
    input::feed::fingerDown(finger, Spot(*close).point);
    pressingClose_ = true;
}

void Round::launch(Harness& game) const {
    const Player* player = findPlayer(scene);
    if (level > 0 && player && player->reach) {
        player->reach(game, level);
    } else {
        game.launch(scene);
    }
}

std::vector<std::string> allScenes() {
    Harness game;
    game.launch();
    return scenes::names();
}

std::vector<std::string> chosenScenes(const Options& options, bool oneForEachGame) {
    if (options.scene != "all") {
        Harness game;
        game.launch();
        app::requireScene(options.scene);
        return {options.scene};
    }
    std::vector<std::string> chosen;
    for (const std::string& scene : allScenes()) {
        // Compares with the last chosen scene only, so levels of one game must be neighbours in
        // build order.
        const bool repeats = oneForEachGame && !chosen.empty() && areLevelsOfOneGame(chosen.back(), scene);
        if (scene != shell::loadingScene && !repeats) chosen.push_back(scene);
    }
    return chosen;
}

std::vector<Round> roundsOf(const std::string& scene, const Options& options) {
    const Player* player = findPlayer(scene);
    const int levels = player && player->reach ? player->levels : 1;
    if (options.level > levels) throw std::runtime_error(fmt::format("{} has no level {}", scene, options.level));
    // With three levels, level 2 gives that round alone, even with `everyLevel`; level 0 with
    // `everyLevel` gives 1, 2 and 3.
    if (options.level > 0 || !options.everyLevel) return {{scene, options.level}};
    std::vector<Round> rounds;
    for (int level = 1; level <= levels; ++level) rounds.push_back({scene, level});
    return rounds;
}

const char* nameOf(PlayResult result) {
    // Indexed by the enum's value, so the order must match `PlayResult`.
    constexpr const char* names[] = {"won", "played", "failed"};
    return names[static_cast<int>(result)];
}

bool listScenes(const Options&) {
    for (const std::string& scene : allScenes()) fmt::print("{}\n", scene);
    return true;
}

} // namespace fb::drive
