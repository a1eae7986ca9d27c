#include "games/toys/fidget_spinner/spinner.hpp"
#include "harness/harness.hpp"
#include "harness/player.hpp"

namespace fb::fidget_spinner {
namespace {

/// Flicks through a whole series, changing the skin on the way, and then holds the spinner still.
PlayResult play(Harness& game) {
    const SpinnerValues& values = *FigetSpinnerControl::shared;
    for (int swipe = 0; swipe < game.find<FigetSpinnerControl>().maxSpins; ++swipe) {
        game.drag({atScreen(250, 650), atScreen(850, 650)}, 0.12);
        game.wait(0.6);
        if (swipe == 2) game.markMidPlay();
        if (swipe == 5) game.press("Skin3");
    }
    const bool spun = values.spinCounter > 0 && values.swipesLeft == 0;
    game.down(atScreen(540, 930));
    game.wait(0.5);
    game.up();
    return spun && values.angularVelocity == 0 ? PlayResult::Played : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"FigextSpinner"}, .play = play});

} // namespace
} // namespace fb::fidget_spinner
