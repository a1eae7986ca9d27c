#include "games/toys/speaker/speaker.hpp"
#include "harness/player.hpp"

namespace fb::speaker {
namespace {

PlayResult play(Harness& game) {
    const auto& toy = game.find<SpeakerScripts>();
    for (const Ref<SpeakerCabDrag>& cable : toy.speakerCabDrags) {
        const auto socket = std::ranges::find_if(
            toy.triSpotIds, [&](const auto& s) { return s->RandomWinValue == cable->RandomWinValue; });
        game.down(cable);
        game.slide({*socket}, 0.3);
        game.wait(0.25);
        if (cable->id == 4) game.markMidPlay();
        game.up();
        game.wait(0.3);
    }
    game.wait(0.6);
    return toy.ANim.front()->enabled() ? PlayResult::Won : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"Speaker"}, .play = play});

} // namespace
} // namespace fb::speaker
