#include <cmath>

#include "games/physics_puzzles/vuzu_va_dodev/bead_drawer.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/common.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/game_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/hints.hpp"
#include "harness/harness.hpp"
#include "harness/player.hpp"

namespace fb::vuzu_va_dodev {
namespace {

/// In world units: how far the whole stroke may lie off the hint, and how far the finger then strays along it.
constexpr float wobble = 0.15f;

/// Traces the hint as a hand would: a little unsteadily, at a moment and a pace that change with the run's seed.
PlayResult play(Harness& game) {
    // A level that an earlier round has won makes way for the next.
    if (DrawGameManager::Instance().isLevelCompleted) game.waitForLoad();
    game.waitFor("the level", [] { return BeadDrawer::instance->IsGameStarted; });
    game.wait(dice().range(0.3f, 3.f));
    const auto& dots = game.find<DrawHintController>().childTransforms;
    Vec2 phase{dice().range(0.f, 2 * pi), dice().range(0.f, 2 * pi)};
    const Vec2 slip{dice().range(-wobble, wobble), dice().range(-wobble, wobble)};
    std::vector<Spot> path;
    for (const Ref<Object>& dot : dots) {
        phase += Vec2{0.7f, 0.9f};
        path.push_back(atWorld(Vec2(dot->position()) + slip + wobble * Vec2{std::sin(phase.x), std::sin(phase.y)}));
    }
    game.drag(path, static_cast<float>(dots.size()) * dice().range(0.05f, 0.09f));
    game.wait(0.6);
    game.markMidPlay();

    const DrawGameManager& manager = DrawGameManager::Instance();
    game.waitFor("the result", [&] { return manager.isLevelCompleted || manager.isLevelFailed; }, 12);
    const bool won = manager.isLevelCompleted;
    game.wait(1);
    return won ? PlayResult::Won : PlayResult::Failed;
}

void reach(Harness& game, int level) {
    game.set(keys::levelIndex, level - 1);
    game.set(keys::shownLevel, level);
    game.launch(sceneName);
}

const bool registered = addPlayer({.scenes = {sceneName}, .play = play, .levels = levelCount, .reach = reach});

} // namespace
} // namespace fb::vuzu_va_dodev
