/*
 * Plays the stick-catching game by moving the hand under each stick as it falls. The stored stick
 * count picks the course: at the sixth level the hand stays in a corner and the round is lost, and
 * at the others every drop is tried.
 */
#include "engine/core/scene.hpp"
#include "games/arcade/catch_the_stick/game.hpp"
#include "harness/player.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::catch_the_stick {
namespace {

/// The tabled levels and one drawn at random. The player throws the one after them.
constexpr int winningLevels = 5;
constexpr float handY = -4;
constexpr double reactionSeconds = 0.3;

// A stick counts as falling while physics moves it and it is still above the middle of the scene.
// Returns null between drops.
const Body2D* fallingStick() {
    for (const CatchStickTrigger* stick : findComponents<CatchStickTrigger>()) {
        if (stick->rb->isDynamic() && stick->rb->position().y > 0) return stick->rb.get();
    }
    return nullptr;
}

/// Starts the drops, and leaves the hand in a corner.
PlayResult lose(Harness& game) {
    const auto& manager = game.find<CatchTheStickScripts>();
    game.tap(atWorld(manager.MoveHandsCatch->LeftBottomlimit->position()));
    game.waitFor("Next", 40);
    return manager.CounterToCatch < manager.listOfInitialCount ? PlayResult::Played : PlayResult::Failed;
}

PlayResult win(Harness& game) {
    const auto& manager = game.find<CatchTheStickScripts>();
    game.tap(atWorld(0, handY));
    while (!manager.rblist.empty()) {
        game.waitFor("a stick to fall", [] { return fallingStick() != nullptr; });
        const Ref<const Body2D> stick = fallingStick();
        game.wait(reactionSeconds);
        // A press while the hand is still locked might be lost, so this comes before the aim is
        // taken.
        game.waitFor("the hand to come free", [&] { return manager.MoveHandsCatch->CanMoveHands; });
        game.down(atWorld(stick->position().x, handY));
        game.wait(0.2);
        if (manager.rblist.size() == 5) game.markMidPlay();
        // A caught stick stops being dynamic. A missed one doesn't hold up the round, as the wait
        // gives up after 2 seconds.
        game.waitUntil([&] { return !stick->isDynamic(); }, 2);
        game.up();
    }
    game.waitFor("Next");
    return manager.CounterToCatch >= manager.listOfInitialCount ? PlayResult::Won : PlayResult::Failed;
}

PlayResult play(Harness& game) {
    // A level that an earlier round has finished is played again.
    if (game.shows("Replay")) {
        game.press("Replay");
        game.waitForLoad();
    }
    return GameManager::Instance->CatchStickCount == winningLevels ? lose(game) : win(game);
}

void reach(Harness& game, int level) {
    game.launch("CatchTheStick");
    // The manager exists only once the app is launched, so the count is set after that, and the
    // scene is opened again to be built from it.
    GameManager::Instance->CatchStickCount = level - 1;
    game.open("CatchTheStick");
}

const bool registered =
    addPlayer({.scenes = {"CatchTheStick"}, .play = play, .levels = winningLevels + 1, .reach = reach});

} // namespace
} // namespace fb::catch_the_stick
