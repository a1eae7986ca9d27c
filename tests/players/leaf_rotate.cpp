#include "engine/core/scene.hpp"
#include "harness/player.hpp"

namespace fb::leaf_rotate {
namespace {

PlayResult sweepGarden(Harness& game) {
    // A leaf stays shown once it has been met, so this round's sweep must also be heard meeting leaves.
    const int swishesBefore = game.record.sounds("shell/leaf_swip");
    for (int lane = 0; lane < 10; ++lane) {
        const float x = static_cast<float>(lane) - 4.5f;
        game.drag({atWorld(x, -7), atWorld(x, 7)}, 0.6);
        if (lane == 4) game.markMidPlay();
    }
    const auto isShown = [](const Object* leaf) { return leaf->child(0).isActive(); };
    const bool met = game.record.sounds("shell/leaf_swip") > swishesBefore;
    return met && std::ranges::all_of(findObject("Leaves")->children(), isShown) ? PlayResult::Played
                                                                                 : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"LeafRotate"}, .play = sweepGarden});

} // namespace
} // namespace fb::leaf_rotate
