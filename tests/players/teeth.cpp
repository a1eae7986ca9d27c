#include "games/toys/teeth/teeth.hpp"
#include "harness/harness.hpp"
#include "harness/player.hpp"

namespace fb::teeth {
namespace {

PlayResult play(Harness& game) {
    const auto& toy = game.find<TheethMainScripts>();
    game.frames(2);
    auto teeth = game.find<TeethParent>().teethScritpsarray;
    std::ranges::partition(teeth, [](const auto& tooth) { return !tooth->IsBedTeeth; });
    for (const Ref<TeethScritps>& tooth : teeth) {
        if (toy.CanClickAble) return PlayResult::Failed;
        game.tap(tooth);
        game.wait(0.3);
        if (tooth == teeth[3]) game.markMidPlay();
    }
    return toy.CanClickAble ? PlayResult::Played : PlayResult::Failed;
}

void reach(Harness& game, int level) {
    game.set(mouthKey, level - 1);
    game.launch("teethGame");
}

const bool registered = addPlayer({.scenes = {"teethGame"}, .play = play, .levels = 4, .reach = reach});

} // namespace
} // namespace fb::teeth
