/*
 * Taps the teeth one by one and passes only if CanClickAble turns true with the last tap and no
 * sooner. A mouth where it is already true is reloaded first, so toy is looked up after that.
 */
#include "games/toys/teeth/teeth.hpp"
#include "harness/harness.hpp"
#include "harness/player.hpp"

namespace fb::teeth {
namespace {

PlayResult play(Harness& game) {
    // A mouth that an earlier round has cleaned makes way for a fresh one.
    if (game.find<TheethMainScripts>().CanClickAble) game.waitForLoad();
    const auto& toy = game.find<TheethMainScripts>();
    game.frames(2);
    auto teeth = game.find<TeethParent>().teethScritpsarray;
    // Teeth with IsBedTeeth set are left to the end, so that the others are tapped before them.
    std::ranges::partition(teeth, [](const auto& tooth) { return !tooth->IsBedTeeth; });
    for (const Ref<TeethScritps>& tooth : teeth) {
        if (toy.CanClickAble) return PlayResult::Failed;
        game.tap(tooth);
        game.wait(0.3);
        if (tooth == teeth[3]) game.markMidPlay();
    }
    return toy.CanClickAble ? PlayResult::Played : PlayResult::Failed;
}

void reach(Harness& game, int level) {
    game.launch("teethGame");
    // Level 1 is played as launched, with no button press.
    if (level == 1) return;
    game.press(game.find<TheethMainScripts>().ButtonRect.at(level - 1));
    game.waitFor("the mouth", [level] { return settings::getInt(mouthKey) == level - 1; });
    game.wait(1);
}

const bool registered = addPlayer({.scenes = {"teethGame"}, .play = play, .levels = 4, .reach = reach});

} // namespace
} // namespace fb::teeth
