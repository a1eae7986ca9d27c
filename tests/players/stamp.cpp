#include "games/toys/stamp/paper_peels.hpp"
#include "games/toys/stamp/stamp_scripts.hpp"
#include "harness/player.hpp"

namespace fb::stamp {
namespace {

/// Uses every stamp twice, which takes more than one stack of paper.
PlayResult stampPapers(Harness& game) {
    const auto& toy = game.find<StampScripts>();
    const int stampedBefore = toy.StampCount; // the count goes on from an earlier round
    for (const char* choice : {"StampGoldLock", "StampGreenLock", "StampRedLock", "StampViolet", "StampSky"}) {
        game.press(choice);
        game.wait(1.2);
        for (int i = 0; i < 2; ++i) {
            game.waitFor("a paper", [&] { return toy.CanDrag; });
            game.press("StampButton");
            game.wait(0.25);
            if (toy.StampCount == 3) game.markMidPlay();
        }
    }
    return toy.StampCount - stampedBefore == 10 ? PlayResult::Played : PlayResult::Failed;
}

PlayResult peelSheet(Harness& game) {
    const auto& toy = game.find<PaperPeelsScripts>();
    // A sheet that an earlier round has peeled bare makes way for a fresh one.
    if (toy.CurrentCount == toy.FullCount) game.waitFor("a fresh sheet", [&] { return toy.CurrentCount == 0; });
    const auto stickers = toy.obj;
    for (int i = 0; i < toy.FullCount; ++i) {
        game.drag({Spot(stickers[i]) + Vec2{60, 60}, Spot(stickers[i]) + Vec2{-60, -60}}, 0.25);
        if (i == toy.FullCount / 2) game.markMidPlay();
    }
    const bool finished = game.waitUntil([&] { return toy.CurrentCount == toy.FullCount; });
    game.wait(0.4);
    return finished ? PlayResult::Won : PlayResult::Failed;
}

const bool registered =
    addPlayer({.scenes = {"Stamp"}, .play = stampPapers}) && addPlayer({.scenes = {"SteakerPeels"}, .play = peelSheet});

} // namespace
} // namespace fb::stamp
