#include "engine/core/scene.hpp"
#include "games/arcade/catch_the_stick/game.hpp"
#include "harness/player.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::catch_the_stick {
namespace {

constexpr float handY = -4;
constexpr double reactionSeconds = 0.3;

const Body2D* fallingStick() {
    for (const CatchStickTrigger* stick : findComponents<CatchStickTrigger>()) {
        if (stick->rb->isDynamic() && stick->rb->position().y > 0) return stick->rb.get();
    }
    return nullptr;
}

PlayResult play(Harness& game) {
    const auto& manager = game.find<CatchTheStickScripts>();
    game.tap(atWorld(0, handY));
    while (!manager.rblist.empty()) {
        game.waitFor("a stick to fall", [] { return fallingStick() != nullptr; });
        const Ref<const Body2D> stick = fallingStick();
        game.wait(reactionSeconds);
        game.waitFor("the hand to come free", [&] { return manager.MoveHandsCatch->CanMoveHands; });
        game.down(atWorld(stick->position().x, handY));
        game.wait(0.2);
        if (manager.rblist.size() == 5) game.markMidPlay();
        game.waitUntil([&] { return !stick->isDynamic(); }, 2);
        game.up();
    }
    game.waitFor("Next");
    return manager.CounterToCatch >= manager.listOfInitialCount ? PlayResult::Won : PlayResult::Failed;
}

void reach(Harness& game, int level) {
    game.launch("CatchTheStick");
    GameManager::Instance->CatchStickCount = level - 1;
    game.open("CatchTheStick");
}

const bool registered = addPlayer({.scenes = {"CatchTheStick"}, .play = play, .levels = 5, .reach = reach});

} // namespace
} // namespace fb::catch_the_stick
