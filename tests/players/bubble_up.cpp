#include "games/arcade/bubble_up/game.hpp"
#include "harness/player.hpp"

namespace fb::bubble_up {
namespace {

constexpr int pops = 25;

/// Pops the bubbles that get high, and then lets the bar run out.
PlayResult play(Harness& game) {
    // A game that an earlier round has played out starts again.
    if (game.shows("Replay")) {
        game.press("Replay");
        game.waitForLoad();
    }
    const auto& sea = game.find<BubbleUpScripts>();
    const int scoreBefore = sea.currentScore;
    const auto isHigh = [](const Ref<BubbleBlast>& bubble) {
        return bubble && !bubble->CanBlast && bubble->object().position().y > 2;
    };
    for (int pop = 0; pop < pops && sea.StopSpowning; ++pop) {
        game.waitFor("a bubble", [&] { return std::ranges::any_of(sea.Obj, isHigh); });
        game.tap(atWorld((*std::ranges::find_if(sea.Obj, isHigh))->object().position()));
        game.wait(0.1);
    }
    game.markMidPlay();
    game.waitFor("Replay", 30);
    return sea.currentScore - scoreBefore >= pops ? PlayResult::Played : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"BubbleUp"}, .play = play});

} // namespace
} // namespace fb::bubble_up
