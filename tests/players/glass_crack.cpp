#include "games/toys/glass_crack/glass_crack.hpp"

#include "engine/core/scene.hpp"
#include "harness/player.hpp"

namespace fb::glass_crack {
namespace {

/// The button that puts up a pane of this shape.
std::string shapeButton(int index) {
    return fmt::format("{}{}", index > 2 ? "GlassShape" : "Shape", index);
}

PlayResult smashPane(Harness& game) {
    const auto& toy = game.find<GlassCrack>();
    // A pane that an earlier round has smashed is put up again.
    if (!toy.StopFortherSpown) {
        game.press(shapeButton(toy.SpownCrackIndux));
        game.waitFor("the pane", [&] { return toy.StopFortherSpown; });
    }
    game.wait(0.4);
    for (int taps = 0; taps < 40 && toy.StopFortherSpown; ++taps) {
        const auto pieces = findComponents<GlassCollider>();
        if (pieces.empty()) return PlayResult::Failed;
        game.tap(atWorld(pieces.at(static_cast<std::size_t>(taps) * 7 % pieces.size())->object().position()));
        game.wait(0.3);
        if (taps == 11) game.markMidPlay();
    }
    return toy.StopFortherSpown ? PlayResult::Failed : PlayResult::Won;
}

void reach(Harness& game, int level) {
    game.launch("GlassCrack");
    game.press(shapeButton(level - 1));
    game.wait(2);
}

const bool registered = addPlayer({.scenes = {"GlassCrack"}, .play = smashPane, .levels = 5, .reach = reach});

} // namespace
} // namespace fb::glass_crack
