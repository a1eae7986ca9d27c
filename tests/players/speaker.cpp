#include "games/toys/speaker/speaker.hpp"
#include "harness/player.hpp"

namespace fb::speaker {
namespace {

PlayResult play(Harness& game) {
    const auto& toy = game.find<SpeakerScripts>();
    // The speaker may be playing already from an earlier round: it must start again for this one.
    const int drumsBefore = game.record.sounds("shell/dram");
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
    const bool played = toy.ANim.front()->enabled() && game.record.sounds("shell/dram") > drumsBefore;
    return played ? PlayResult::Won : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"Speaker"}, .play = play});

} // namespace
} // namespace fb::speaker
