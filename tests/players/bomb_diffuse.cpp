#include "games/arcade/bomb_diffuse/game.hpp"
#include "harness/player.hpp"

namespace fb::bomb_diffuse {
namespace {

PlayResult play(Harness& game) {
    const auto& manager = game.find<BombDiffuseScripts>();
    const int before = manager.BombDiffusedCounter;
    game.waitFor("Cut");
    for (int line = 0; line < lineCount; ++line) {
        game.wait(0.3);
        game.waitFor("the marker to be off green", [&] { return !manager.MovelineOnCorrectPos; });
        game.waitFor("the marker to reach green", [&] { return manager.MovelineOnCorrectPos; });
        if (line == 1) game.markMidPlay();
        game.tap("Cut");
    }
    return manager.BombDiffusedCounter > before ? PlayResult::Won : PlayResult::Failed;
}

void reach(Harness& game, int level) {
    game.set(bombKey, level - 1);
    game.launch("BombDiffuse");
}

const bool registered = addPlayer({.scenes = {"BombDiffuse"}, .play = play, .levels = bombCount, .reach = reach});

} // namespace
} // namespace fb::bomb_diffuse
