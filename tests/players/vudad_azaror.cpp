#include "engine/core/random.hpp"
#include "games/physics_puzzles/vudad_azaror/common.hpp"
#include "games/physics_puzzles/vudad_azaror/hand.hpp"
#include "games/physics_puzzles/vudad_azaror/level_manager.hpp"
#include "games/physics_puzzles/vudad_azaror/level_plan.hpp"
#include "harness/harness.hpp"
#include "harness/player.hpp"

namespace fb::vudad_azaror {
namespace {

/// Units a second: no faster than a careful person, so that a level which only a flick can win is found out.
constexpr float fingerSpeed = 4;
/// A person reads the level's title first.
constexpr float titleTime = 1.2f;
constexpr int mostAttempts = 30;

bool needsTiming(const LevelPlan& plan) {
    return std::ranges::any_of(plan.hazards, [](const HazardPlan& hazard) { return hazard.time > 0; }) ||
           std::ranges::any_of(plan.fences, [](const FencePlan& fence) { return fence.rest > 0; });
}

/// Drags the hand along the hint, holds it on the target for a while and lets go. Tells whether that won.
bool followHint(Harness& game, const LevelPlan& plan, float hold) {
    const Ref<HandTargetGrabber> hand = HandTargetGrabber::instance;
    game.down(atWorld(plan.hint.front()));
    for (std::size_t i = 1; i < plan.hint.size() && !hand->isLevelFailed; ++i) {
        const Vec2 goal = plan.hint[i];
        game.slide({atWorld(plan.hint[i - 1]), atWorld(goal)}, distance(plan.hint[i - 1], goal) / fingerSpeed);
        game.waitUntil([&] { return distance(Vec2(hand->object().position()), goal) < 0.12f; }, 0.5);
    }
    game.wait(hold);
    if (!hand->isLevelFailed) game.markMidPlay();
    game.up();
    game.waitFor("the level's end", [&] { return hand->isLevelComplete || hand->isLevelFailed; });
    game.wait(0.55);
    return !hand->isLevelFailed;
}

/// Where things move, it tries another moment after each failure. Any other level must be won at once.
PlayResult play(Harness& game) {
    // A level that an earlier round has won makes way for the next.
    if (HandTargetGrabber::instance && HandTargetGrabber::instance->isLevelComplete) game.waitForLoad();
    const LevelPlan plan = LevelPlan::load(loadedLevelNumber());
    const int attempts = needsTiming(plan) ? mostAttempts : 1;
    Random whim(3);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0) {
            game.press("Retry");
            game.waitForLoad();
        }
        game.wait(0.4);
        if (game.shows("ShopPanel")) game.press("Play");
        game.wait(attempt == 0 ? titleTime : whim.range(0.f, 5.f));
        if (followHint(game, plan, attempt % 2 == 0 ? 0 : whim.range(0.f, 3.f))) return PlayResult::Won;
    }
    return PlayResult::Failed;
}

void reach(Harness& game, int level) {
    game.set(keys::position, level - 1);
    game.set(keys::shownLevel, level);
    game.set(keys::shopOffered, 1);
    game.launch(sceneName);
}

const bool registered = addPlayer({.scenes = {sceneName}, .play = play, .levels = levelCount, .reach = reach});

} // namespace
} // namespace fb::vudad_azaror
