#include "games/toys/hammer_nails/hammer.hpp"
#include "harness/harness.hpp"
#include "harness/player.hpp"

namespace fb::hammer_nails {
namespace {

PlayResult play(Harness& game) {
    const auto& toy = game.find<HammerNailController>();
    const auto strike = [&](Spot spot) {
        game.tap(spot);
        game.waitFor("the hammer", [&] { return toy.CanHammerClickAble; });
    };
    strike(atScreen(540, 580));
    if (game.record.sounds("hammer_nails/knock") == 0) return PlayResult::Failed;
    int struck = 0;
    for (const auto& set : toy.nailsHoldsClass) {
        for (const Ref<Object>& nail : set.nailObjet) {
            for (std::size_t blow = 0; blow < nail->require<Nails>().yPosOfNail.size(); ++blow) strike(nail);
            if (++struck == 11) game.markMidPlay();
        }
        game.wait(0.3);
    }
    return toy.NailDownCount == struck ? PlayResult::Won : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"Hammertap3d"}, .play = play});

} // namespace
} // namespace fb::hammer_nails
