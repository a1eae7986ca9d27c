/*
 * Replays a level in steps: launch it, wait until it can be played, then aim and fire shot by
 * shot. aim leaves the finger down and fireAndWatch lifts it, so the two must be called in pairs.
 * storedSolution reads the text form that describeSolution writes.
 */
#include "players/vevevi_zorezi/shots.hpp"

#include "engine/assets/assets.hpp"
#include "engine/physics2d/body.hpp"
#include "engine/render/camera.hpp"
#include "games/shooting/vevevi_zorezi/game_play.hpp"
#include "games/shooting/vevevi_zorezi/game_ui.hpp"
#include "games/shooting/vevevi_zorezi/pieces.hpp"
#include "games/shooting/vevevi_zorezi/player_controller.hpp"

#include <sstream>

namespace fb::vevevi_zorezi {
namespace {

/// The finger stays this near to the shoulder, clear of the buttons.
constexpr float fingerReach = 1.2f;
constexpr double bulletLife = 2.05;
constexpr double longestSettling = 3;

bool isEverythingAtRest() {
    // Slow drift up to 0.5 counts as rest, and bodies tagged none or head are ignored.
    return std::ranges::none_of(findComponents<Body2D>(), [](const Body2D* body) {
        return body->isDynamic() && body->speed() > 0.5f && !body->object().hasTag(tags::none) &&
               !body->object().hasTag(tags::head);
    });
}

} // namespace

void reachLevel(Harness& game, int level) {
    game.set(keys::position, level - 1);
    if (level > 1) game.set(keys::tutorialSeen, 1);
    game.launch(sceneOfLevel(level));
}

void waitUntilPlayable(Harness& game) {
    game.wait(0.8);
    game.waitFor("the level to begin", [] { return controller().CanPlayOn; });
}

void aim(Harness& game, const Shot& shot) {
    // Waits for the camera to come to the origin, since the world point below is placed on the
    // screen through it.
    game.waitUntil([] { return Vec2(Camera::main().object().position()) == Vec2{0}; });
    game.down(atWorld(Vec2(shooter().handPos->position()) + direction(shot.angle) * fingerReach));
    game.frames(2);
    if (!shot.moment) return;
    game.waitUntil([&shot] {
        // True for one and a half frames after the moment, so that stepping by frames does not
        // miss it. With period 4 and moment 1, time 9.01 gives 12.01 mod 4 = 0.01. Adding the
        // period keeps an early time from going negative, which would pass at once.
        return std::fmod(clock::now() + platformPeriod - *shot.moment, platformPeriod) < 1.5 * Harness::frameLength;
    });
}

void fireAndWatch(Harness& game) {
    game.up();
    if (game.waitUntil([] { return hud().isWon(); }, bulletLife)) return;
    for (double waited = 0; waited < longestSettling && !hud().isWon() && !isEverythingAtRest(); waited += 0.25)
        game.wait(0.25);
}

std::vector<Shot> storedSolution(int level) {
    std::istringstream lines(assets::text("vevevi_zorezi/levels/solutions.txt"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        if (int number = 0; !(words >> number) || number != level) continue;
        std::vector<Shot> shots;
        for (Shot shot; words >> shot.angle; shot.moment.reset()) {
            if (words.peek() == '@') words.ignore() >> shot.moment.emplace();
            shots.push_back(shot);
        }
        return shots;
    }
    throw std::runtime_error(fmt::format("level {} has no stored solution", level));
}

std::string describeSolution(int level, const std::vector<Shot>& shots) {
    std::string line = std::to_string(level);
    for (const Shot& shot : shots) {
        line += fmt::format(" {}", shot.angle);
        if (shot.moment) line += fmt::format("@{}", *shot.moment);
    }
    return line;
}

} // namespace fb::vevevi_zorezi
