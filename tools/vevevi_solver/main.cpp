// Finds solutions for Vevevi Zorezi by playing the real game, and prints them as lines of
// content/vevevi_zorezi/levels/solutions.txt:
//
//     fiddlebox-solve-vevevi $(seq 1 101)
//
// Every try runs in a forked copy of the process, which is far cheaper than loading the level again.

#include "games/shooting/vevevi_zorezi/enemy.hpp"
#include "games/shooting/vevevi_zorezi/game_play.hpp"
#include "games/shooting/vevevi_zorezi/game_ui.hpp"
#include "games/shooting/vevevi_zorezi/pieces.hpp"
#include "games/shooting/vevevi_zorezi/player_controller.hpp"
#include "games/shooting/vevevi_zorezi/props.hpp"
#include "games/shooting/vevevi_zorezi/supports.hpp"
#include "players/vevevi_zorezi/shots.hpp"

#include <sys/wait.h>
#include <unistd.h>

namespace fb::vevevi_zorezi {
namespace {

constexpr int mostShots = 4;
// Limits only the shots that don't win outright. Winning candidates are tried without using up a
// branch.
constexpr int branches = 3;
// Shared by the whole recursion for one level, not by each depth: one sweep of the start, 3 after
// one shot and 9 after two already make 13.
constexpr int mostSweeps = 14;
constexpr float sweepStep = 1.5f;
/// A solution must also win with every shot off by each of these.
constexpr float aimErrors[] = {-0.5f, 0.5f, -0.25f, 0.25f};
// Far above any other score, so a gain over half of it can only mean a win.
constexpr int won = 1'000'000;

struct Solution {
    std::array<Shot, mostShots> shots;
    int count = 0;

    Solution then(const Shot& shot) const {
        Solution longer = *this;
        longer.shots.at(longer.count++) = shot;
        return longer;
    }

    std::vector<Shot> list() const { return {shots.begin(), shots.begin() + count}; }
};

/// Runs the work on a copy of the game, and brings back its plain result.
template <class Work>
auto onCopy(Work work) {
    // The result crosses the pipe as raw bytes, so it must be a flat type such as int or
    // std::array. A vector would bring back pointers into the child's memory.
    decltype(work()) result{};
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) {
        guarded("a try", [&] { result = work(); });
        // _exit skips the exit handlers and the stdio buffers inherited from the parent, so
        // pending output isn't printed twice.
        _exit(write(channel[1], &result, sizeof result) > 0 ? 0 : 1);
    }
    // While the parent held this end open, read would wait forever on a child that died without
    // writing.
    close(channel[1]);
    const bool answered = read(channel[0], &result, sizeof result) == sizeof result;
    close(channel[0]);
    waitpid(child, nullptr, 0);
    if (!answered) throw std::runtime_error("a try crashed");
    return result;
}

/// Goblins count most, and then whatever has been shot away.
int progress() {
    if (hud().isWon()) return won;
    // With 2 goblins, 3 boxes and 1 support that has given way, the score is -200 - 3 + 1 = -202.
    int score = -100 * static_cast<int>(findAllTagged(tags::enemy).size());
    for (const char* tag : {tags::box, tags::boxwood}) score -= static_cast<int>(findAllTagged(tag).size());
    return score + static_cast<int>(std::ranges::count_if(findComponents<Support>(), &Support::hasGivenWay));
}

class Search {
public:
    explicit Search(int level) {
        reachLevel(game_, level);
        waitUntilPlayable(game_);
        timed_ = findComponent<MovePlatefrom>() != nullptr;
    }

    bool losesGoblinsUnaided() {
        const auto placed = std::ssize(findComponents<Enemy>());
        return onCopy([&] {
            game_.wait(10);
            return std::ssize(findAllTagged(tags::enemy)) < placed;
        });
    }

    // Searches depth first. The opening is played only inside copies, so game_ stays at the start
    // of the level for every call.
    std::optional<Solution> extend(const Solution& opening) {
        if (opening.count == mostShots || ++sweeps_ > mostSweeps) return std::nullopt;
        const Candidates candidates = onCopy([&] { return sweep(opening); });
        int tried = 0;
        for (const auto& [score, shot] : candidates) {
            // Candidates come sorted by falling gain, and real ones gain at least 1, so a zero
            // marks the unused tail of the array.
            if (score == 0) break;
            const Solution longer = opening.then(shot);
            if (score > won / 2) {
                if (isForgiving(longer)) return longer;
            } else if (tried++ < branches) {
                if (const auto solution = extend(longer)) return solution;
            }
        }
        return std::nullopt;
    }

private:
    struct Candidate {
        int gain = 0;
        Shot shot;
    };
    using Candidates = std::array<Candidate, 12>;

    int play(const std::vector<Shot>& shots, float error = 0) {
        for (const Shot& shot : shots) {
            if (hud().isWon()) break;
            aim(game_, {shot.angle + error, shot.moment});
            fireAndWatch(game_);
        }
        return progress();
    }

    // The sweep shifted only the last shot, after an exact opening. Here every shot in the
    // solution is off by the same error.
    bool isForgiving(const Solution& solution) {
        return std::ranges::all_of(
            aimErrors, [&](float error) { return onCopy([&] { return play(solution.list(), error); }) == won; });
    }

    /// The best next shots, each rated by the worst that it does within the error of aim.
    Candidates sweep(const Solution& opening) {
        // Moves this copy of the game past the opening, so each shot below forks from there and
        // needn't replay it.
        const int before = play(opening.list());
        const auto gainOf = [&](const Shot& shot, float error) {
            return onCopy([&] { return play({shot}, error); }) - before;
        };
        std::vector<Candidate> found;
        int bar = 1;
        int wins = 0;
        for (const Shot& shot : everyShot()) {
            int gain = gainOf(shot, 0);
            for (const float error : aimErrors) {
                // Once the gain falls below the bar, the remaining errors are skipped, which saves
                // their forks.
                if (gain >= bar) gain = std::min(gain, gainOf(shot, error));
            }
            if (gain < bar) continue;
            found.insert(std::ranges::upper_bound(found, gain, std::greater(), &Candidate::gain), {gain, shot});
            // An empty opening stops at its first win, a one-shot opening at its third.
            if (gain > won / 2 && ++wins > 2 * opening.count) break;
            // A best gain of 205 lifts the bar to 105, one goblin's worth behind. Wins are left
            // out, as they would shut out all other shots.
            if (gain < won / 2) bar = std::max(bar, gain - 100);
        }
        Candidates best;
        std::copy_n(found.begin(), std::min(found.size(), best.size()), best.begin());
        return best;
    }

    /// From the way that the character faces, round by the ceiling.
    std::vector<Shot> everyShot() const {
        std::vector<Shot> shots;
        const bool mirrored = shooter().object().scale().x < 0;
        for (int step = 0; step * sweepStep < 360; ++step) {
            const float angle = step * sweepStep;
            Shot& shot = shots.emplace_back(mirrored ? 180 - angle : angle);
            // Neighbouring angles take moments 0, 1, 2 and 3 in turn, so timing adds no tries to
            // the 240 angles.
            if (timed_) shot.moment = static_cast<float>(step % 4);
        }
        return shots;
    }

    Harness game_;
    bool timed_ = false;
    int sweeps_ = 0;
};

bool solve(int level) {
    Search search(level);
    if (search.losesGoblinsUnaided()) {
        fmt::print("# {} loses goblins when left alone\n", level);
        return false;
    }
    const std::optional<Solution> solution = search.extend({});
    fmt::print("{}\n", solution ? describeSolution(level, solution->list()) : fmt::format("# {} is unsolved", level));
    return solution.has_value();
}

} // namespace
} // namespace fb::vevevi_zorezi

int main(int count, char** arguments) try {
    bool allSolved = true;
    for (int i = 1; i < count; ++i) {
        const int level = std::stoi(arguments[i]);
        // A failed level doesn't stop the later ones, and the special level leaves the exit code
        // alone.
        if (level != fb::vevevi_zorezi::specialLevel) allSolved &= fb::vevevi_zorezi::solve(level);
        std::fflush(stdout);
    }
    return allSolved ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
