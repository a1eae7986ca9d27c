#include "games/toys/nail_tap/nail_tap.hpp"
#include "harness/player.hpp"

namespace fb::nail_tap {
namespace {

PlayResult play(Harness& game) {
    const auto& toy = game.find<NailTabScripts>();
    const int winsBefore = game.record.sounds("shell/game_win");
    // The hammer takes no press in the moment that the toy appears, and its timing leaves no room to wait then.
    game.waitFor("Hit");
    for (int nail = 0; nail < std::ssize(toy.NailRectNail); ++nail) {
        game.waitFor("the next nail", [&] { return toy.CanCorrectPos && toy.CurrentNailIndux == nail; }, 12);
        game.wait(0.15);
        game.tap("Hit");
        game.wait(0.08);
        if (nail == 3) game.markMidPlay();
    }
    const bool won = game.waitUntil([&] { return game.record.sounds("shell/game_win") > winsBefore; }, 2);
    game.wait(0.3);
    return won ? PlayResult::Won : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"Nail Tap"}, .play = play});

} // namespace
} // namespace fb::nail_tap
