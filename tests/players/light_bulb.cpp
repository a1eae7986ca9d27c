#include "games/toys/light_bulb/lighting_blub_scripts.hpp"
#include "harness/player.hpp"

namespace fb::light_bulb {
namespace {

PlayResult flickSwitches(Harness& game) {
    const auto& toy = game.find<LightingBlubScripts>();
    const int countBefore = toy.Counter;
    const bool litBefore = toy.isPressed;
    for (const char* button : {"Light0", "Light1", "Light2"}) {
        game.press(button);
        game.press("BulbButton");
        game.wait(0.7);
    }
    game.markMidPlay();
    // Three presses: three more on the counter, and the bulb the other way round.
    return toy.Counter == countBefore + 3 && toy.isPressed != litBefore ? PlayResult::Played : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"LightingBlub"}, .play = flickSwitches});

} // namespace
} // namespace fb::light_bulb
