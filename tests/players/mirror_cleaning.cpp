/*
 * Wipes the mirror in one unbroken press that sweeps across it row by row, until the toy reports
 * it done or ten rows have passed.
 */
#include "engine/ui/space.hpp"
#include "games/toys/mirror_cleaning/mirror.hpp"
#include "harness/player.hpp"

namespace fb::mirror_cleaning {
namespace {

PlayResult play(Harness& game) {
    // A mirror that an earlier round has cleaned makes way for a fresh one.
    if (game.find<MirrorCleaningMain>().CanDone) game.waitForLoad();
    // Looked up again, because a load may just have replaced the scene.
    const auto& toy = game.find<MirrorCleaningMain>();
    game.wait(0.3);
    const Rect glass = ui::screenRect(toy.Mirrors[toy.CurrentGunIndux]);
    game.down(atScreen(glass.max));
    for (int row = 0; row < 10 && !toy.CanDone; ++row) {
        // Dividing by 9 puts row 0 on one edge and row 9 on the opposite one. Glass 900 high gets
        // rows 100 apart.
        const float y = glass.max.y - glass.height() * static_cast<float>(row) / 9;
        game.slide({atScreen(glass.min.x, y), atScreen(glass.centre().x, y)}, 0.25);
        if (row == 5) game.markMidPlay();
        game.slide({atScreen(glass.max.x, y)}, 0.15);
    }
    game.up();
    game.wait(0.3);
    return toy.CanDone ? PlayResult::Won : PlayResult::Failed;
}

void reach(Harness& game, int mirror) {
    game.launch("MirrorCleaning");
    game.press(fmt::format("MirrorChoice{}", mirror - 1));
    // Levels count from 1 and mirrors from 0, so level 1 waits for index 0.
    game.waitFor("the mirror", [&] { return game.find<MirrorCleaningMain>().CurrentGunIndux == mirror - 1; });
}

const bool registered = addPlayer({.scenes = {"MirrorCleaning"}, .play = play, .levels = 4, .reach = reach});

} // namespace
} // namespace fb::mirror_cleaning
