#include "games/board/fruit_merge/game_manager.hpp"
#include "harness/player.hpp"

namespace fb::fruit_merge {
namespace {

constexpr int carefulDrops = 70;
constexpr int mostDrops = 1500;

/// Above the highest fruit of the held kind, or else anywhere.
float aimForMerge(const FruitMergGameManager& play, Random& whim) {
    const int held = play.fruitMergDropper->fruitMergFruit->id;
    Vec2 best{whim.range(-3.f, 3.f), -100};
    for (const Ref<FruitMergFruit>& fruit : play.fruitMergFruits) {
        if (fruit && fruit->id == held && fruit->object().position().y > best.y) best = fruit->object().position();
    }
    return std::clamp(best.x, -3.2f, 3.2f);
}

/// Merges with care for a while, and then heaps the fruit up until the game is over.
PlayResult play(Harness& game) {
    // A game that an earlier round has played out starts again: past the last chance, or from its end.
    if (game.find<FruitMergGameManager>().IsgameOver) {
        game.waitFor("the panel", [&] { return game.shows("NoThanks") || game.shows("Replay"); });
        game.press(game.shows("NoThanks") ? "NoThanks" : "Replay");
        game.waitForLoad();
    }
    const auto& manager = game.find<FruitMergGameManager>();
    const int scoreBefore = manager.score;
    Random whim(7);
    for (int drop = 0; drop < mostDrops; ++drop) {
        game.waitFor("the next fruit", [&] { return manager.CanDragFruit || manager.IsgameOver; });
        if (manager.IsgameOver) {
            game.wait(0.5);
            return manager.score > scoreBefore ? PlayResult::Played : PlayResult::Failed;
        }
        const float x = drop < carefulDrops ? aimForMerge(manager, whim) : whim.range(-3.2f, 3.2f);
        game.down(atWorld(x, 1));
        game.wait(0.2);
        if (drop == carefulDrops) game.markMidPlay();
        game.up();
        game.wait(0.4);
    }
    return PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"FruitMergNewTheme", "FruitMerg"}, .play = play});

} // namespace
} // namespace fb::fruit_merge
