#include "games/arcade/cut_in_half/attempt.hpp"
#include "harness/player.hpp"

namespace fb::cut_in_half {
namespace {

PlayResult play(Harness& game) {
    // A cut that an earlier round has made is judged, and then the shape comes back whole.
    if (game.find<LinecastCutterBehaviour>().BoolCallsOnlyOnce) game.waitForLoad();
    const auto& attempt = game.find<LinecastCutterBehaviour>();
    game.drag({atWorld(-0.8f, 1), atWorld(0, 1)}, 0.6);
    game.waitFor("the verdict", [&] { return attempt.BoolCallsOnlyOnce; });
    game.wait(0.4);
    game.markMidPlay();
    return attempt.PersontageText[0]->text == "50%" ? PlayResult::Won : PlayResult::Failed;
}

void reach(Harness& game, int level) {
    game.set(shapeKey, level - 1);
    game.launch("Cut InHalf");
}

const bool registered = addPlayer({.scenes = {"Cut InHalf"}, .play = play, .levels = 6, .reach = reach});

} // namespace
} // namespace fb::cut_in_half
