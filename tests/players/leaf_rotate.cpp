#include "engine/core/scene.hpp"
#include "harness/player.hpp"

namespace fb::leaf_rotate {
namespace {

PlayResult sweepGarden(Harness& game) {
    for (int lane = 0; lane < 10; ++lane) {
        const float x = static_cast<float>(lane) - 4.5f;
        game.drag({atWorld(x, -7), atWorld(x, 7)}, 0.6);
        if (lane == 4) game.markMidPlay();
    }
    const auto isShown = [](const Object* leaf) { return leaf->child(0).isActive(); };
    return std::ranges::all_of(findObject("Leaves")->children(), isShown) ? PlayResult::Played : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"LeafRotate"}, .play = sweepGarden});

} // namespace
} // namespace fb::leaf_rotate
