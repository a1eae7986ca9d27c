/*
 * Plays the bomb game by watching the moving marker and tapping Cut. The level decides the ending:
 * reach() stores it in the plan, and play() reads it there to choose between winning and losing.
 */
#include "engine/core/core.hpp"
#include "games/arcade/bomb_diffuse/game.hpp"
#include "harness/player.hpp"

namespace fb::bomb_diffuse {
namespace {

/// What `reach` asks of the player: after the four bombs that it defuses, it sets one off.
struct Plan {
    bool loses = false;
};
PerRun<Plan> plan;

PlayResult lose(Harness& game) {
    const auto& manager = game.find<BombDiffuseScripts>();
    game.waitFor("Cut");
    // A cut off green is the wrong one, and it sets the bomb off.
    game.waitFor("the marker to be off green", [&] { return !manager.MovelineOnCorrectPos; });
    game.tap("Cut");
    game.wait(0.2);
    game.markMidPlay();
    return manager.BombBottomPlace->isActive() ? PlayResult::Failed : PlayResult::Played;
}

PlayResult win(Harness& game) {
    const auto& manager = game.find<BombDiffuseScripts>();
    const int before = manager.BombDiffusedCounter;
    game.waitFor("Cut");
    for (int line = 0; line < lineCount; ++line) {
        game.wait(0.3);
        // Waiting for the marker to leave green first means that the tap falls at the start of a
        // green spell, not in the last moment of one.
        game.waitFor("the marker to be off green", [&] { return !manager.MovelineOnCorrectPos; });
        game.waitFor("the marker to reach green", [&] { return manager.MovelineOnCorrectPos; });
        if (line == 1) game.markMidPlay();
        game.tap("Cut");
    }
    return manager.BombDiffusedCounter > before ? PlayResult::Won : PlayResult::Failed;
}

PlayResult play(Harness& game) {
    return plan->loses ? lose(game) : win(game);
}

void reach(Harness& game, int level) {
    // The extra level wraps round to the first bomb. With four bombs, level 5 gives (5 - 1) % 4 =
    // 0, and 5 > 4 makes it the losing one.
    game.set(bombKey, (level - 1) % bombCount);
    game.launch("BombDiffuse");
    plan->loses = level > bombCount;
}

const bool registered = addPlayer({.scenes = {"BombDiffuse"}, .play = play, .levels = bombCount + 1, .reach = reach});

} // namespace
} // namespace fb::bomb_diffuse
