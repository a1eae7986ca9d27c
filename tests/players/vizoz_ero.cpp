/*
 * Sprays with each shape in turn while the finger moves a little way out and back, and fails as
 * soon as a shape has fewer particles than its entry in sprayRates. The count is taken before the
 * finger lifts.
 */
#include "games/shooting/vizoz_ero/controller.hpp"
#include "harness/player.hpp"

namespace fb::vizoz_ero {
namespace {

/// Sweeps the room with every shape.
PlayResult play(Harness& game) {
    const auto& toy = game.find<VizozEroController>();
    for (int shape = 0; shape < shapeCount; ++shape) {
        game.press("Shape" + std::to_string(shape));
        game.down(atScreen(400, 900));
        game.slide({atScreen(400, 900), atScreen(440, 910), atScreen(400, 900)}, 1.5);
        if (shape == 2) game.markMidPlay();
        if (toy.ParicleMoney->particles().size() < sprayRates[shape]) return PlayResult::Failed;
        game.up();
    }
    return PlayResult::Played;
}

const bool registered = addPlayer({.scenes = {"VizozEro"}, .play = play});

} // namespace
} // namespace fb::vizoz_ero
