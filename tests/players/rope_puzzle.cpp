#include "games/arcade/rope_puzzle/weight.hpp"
#include "harness/player.hpp"

#include <algorithm>

namespace fb::rope_puzzle {
namespace {

/// Swings the weight into a can, drops it into the waiting rope, and lets it fall from there on the bomb.
PlayResult play(Harness& game) {
    // A puzzle that an earlier round has cut into is set up afresh.
    const auto isCut = [](const rope* chain) { return chain->line; };
    if (!findComponent<weightscript>() || std::ranges::any_of(findComponents<rope>(), isCut)) {
        game.press("Restart");
        game.waitForLoad();
    }
    const std::vector<rope*> chains = findComponents<rope>();
    const int clangsBefore = game.record.sounds("rope_puzzle/clang");
    const int blastsBefore = game.record.sounds("rope_puzzle/blast");
    const Ref<Object> weight = game.find<weightscript>().object();
    const auto cut = [&](int chain) { game.tap(atWorld(chains[chain]->object().child(2).position())); };

    cut(0);
    game.waitFor("the first can", [&] { return game.record.sounds("rope_puzzle/clang") > clangsBefore; });
    game.wait(0.2);
    game.markMidPlay();
    game.waitFor("the swing back", [&] { return weight->position().x < 1.3f; });
    cut(1);
    game.waitFor("the waiting rope", [&] { return chains[2]->object().childCount() > 2; });
    game.wait(3);
    const auto wouldHitBomb = [&] {
        constexpr float fallTime = 0.7f;
        const Body2D& body = weight->require<Body2D>();
        return std::abs(body.position().x + body.velocity().x * fallTime - 0.3f) < 0.3f;
    };
    game.waitFor("a line on the bomb", wouldHitBomb, 30);
    cut(2);
    game.wait(1.5);
    return game.record.sounds("rope_puzzle/blast") > blastsBefore ? PlayResult::Played : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"RopePuzzle"}, .play = play});

} // namespace
} // namespace fb::rope_puzzle
