#include "harness/player.hpp"

#include "engine/ui/scroll_view.hpp"
#include "shell/flow/scene_names.hpp"

namespace fb {
namespace {

constexpr int mostFlings = 30;

/// Flings the list of tiles until it has been to its end.
PlayResult browse(Harness& game) {
    const Ref<ScrollView> list = game.find<ScrollView>();
    for (int fling = 0; fling < mostFlings; ++fling) {
        game.drag({atScreen(540, 500), atScreen(540, 1200)}, 0.3);
        game.wait(0.5);
        if (fling == 1) game.markMidPlay();
        if (list->normalizedPosition().y < 0.01f) return PlayResult::Played;
    }
    return PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {shell::hubScene}, .play = browse});

} // namespace
} // namespace fb
