/*
 * Taps nails in until each set is done, pacing the blows by the toy's own readiness flag. Success
 * is judged by the toy's count of finished nails, which must rise by exactly the number of nails
 * struck here.
 */
#include "games/toys/hammer_nails/hammer.hpp"
#include "harness/harness.hpp"
#include "harness/player.hpp"

#include <algorithm>

namespace fb::hammer_nails {
namespace {

/// The set of nails that stands on the board now.
std::size_t setOnShow(const HammerNailController& toy) {
    const auto& sets = toy.nailsHoldsClass;
    // A set is judged by its first nail alone, so each set must hold at least one. If none is
    // active, the first set is taken.
    const auto shown = std::ranges::find_if(sets, [](const auto& set) { return set.nailObjet.front()->isActive(); });
    return shown == sets.end() ? 0 : static_cast<std::size_t>(shown - sets.begin());
}

/// Drives every nail of every set, going round from the set on show, and however far its nails are in already.
PlayResult play(Harness& game) {
    const auto& toy = game.find<HammerNailController>();
    const auto strike = [&](const Spot& spot) {
        game.tap(spot);
        game.waitFor("the hammer", [&] { return toy.CanHammerClickAble; });
    };
    const int knocksBefore = game.record.sounds("hammer_nails/knock");
    // A trial blow must be heard. It comes before the count of finished nails is read, so a nail
    // that it finishes is not expected again below.
    strike(atScreen(540, 580));
    if (game.record.sounds("hammer_nails/knock") == knocksBefore) return PlayResult::Failed;
    const int doneBefore = toy.NailDownCount;
    const std::size_t sets = toy.nailsHoldsClass.size();
    const std::size_t first = setOnShow(toy);
    int struck = 0;
    for (std::size_t turn = 0; turn < sets; ++turn) {
        // The starting set is read once, so the round meets each set once: with three sets and a
        // start at 2, the order is 2, 0, 1.
        for (const Ref<Object>& nail : toy.nailsHoldsClass[(first + turn) % sets].nailObjet) {
            const auto& steps = nail->require<Nails>();
            // A nail with 5 positions that stands at position 2 gets 3 blows, and a finished one
            // gets none.
            const int blows = steps.NailPosDone ? 0 : std::ssize(steps.yPosOfNail) - steps.NailPos;
            for (int blow = 0; blow < blows; ++blow) strike(nail);
            if (blows > 0 && ++struck == 11) game.markMidPlay();
        }
        game.wait(0.3);
    }
    return struck > 0 && toy.NailDownCount == doneBefore + struck ? PlayResult::Won : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"Hammertap3d"}, .play = play});

} // namespace
} // namespace fb::hammer_nails
