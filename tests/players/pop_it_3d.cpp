/*
 * Pushes in the bubbles, checks that each has reached weight 100, flips the toy and checks that
 * each is back at 0, then picks another shape. The waits before the two checks leave the weights
 * time to arrive, as both compare for equality.
 */
#include "games/toys/pop_it_3d/pop_it.hpp"
#include "harness/harness.hpp"
#include "harness/player.hpp"

namespace fb::pop_it_3d {
namespace {

PlayResult play(Harness& game) {
    const auto& toy = game.find<PopitTreeDGameController>();
    const auto bubbles = toy.popitThreeDRotate->blendShapeClick;
    for (const Ref<BlendShapeClick>& bubble : bubbles) {
        game.tap(bubble);
        game.wait(0.15);
        if (bubble == bubbles[bubbles.size() / 2]) game.markMidPlay();
    }
    game.wait(0.6);
    if (!std::ranges::all_of(bubbles, [](const auto& bubble) { return bubble->weight() == 100; }))
        return PlayResult::Failed;
    game.press("Flip");
    game.wait(0.6);
    if (!std::ranges::all_of(bubbles, [](const auto& bubble) { return bubble->weight() == 0; }))
        return PlayResult::Failed;
    // The remainder wraps round, so after the last of 4 shapes comes index 0.
    game.press(toy.ButtonRect[(toy.CurrentSelectedShape + 1) % toy.ButtonRect.size()]);
    game.wait(0.4);
    return PlayResult::Played;
}

void reach(Harness& game, int level) {
    game.set(shapeKey, level - 1);
    game.launch("Popit3D");
}

const bool registered = addPlayer({.scenes = {"Popit3D"}, .play = play, .levels = 4, .reach = reach});

} // namespace
} // namespace fb::pop_it_3d
