#include "engine/core/scene.hpp"
#include "games/arcade/perfect_jump/game.hpp"
#include "harness/player.hpp"

namespace fb::perfect_jump {
namespace {

constexpr int jumps = 12;

/// Rides the falling platform down until the next one is high enough above for the jump to end near its middle.
bool isTimeToJump(const PerfectJumGameManager& manager, int next) {
    constexpr float forward = 2.97f;
    constexpr float upward = 13.45f;
    constexpr float gravity = 29.43f;
    for (const Obstacle* platform : findComponents<Obstacle>()) {
        if (platform->index != next) continue;
        const Vec2 way = platform->object().position() + Vec3{0, 0.6f, 0} - manager.player->position();
        const float flight = way.x / forward;
        return manager.player->position().y < -5 || way.y + 0.15f >= flight * (upward - gravity * flight / 2);
    }
    return true;
}

PlayResult play(Harness& game) {
    // A game that an earlier round has played out starts again.
    if (game.shows("Restart")) {
        game.press("Restart");
        game.waitForLoad();
    }
    const auto& manager = game.find<PerfectJumGameManager>();
    const int scoreBefore = manager.scoreManager->currentScore;
    const Spot sky = atScreen(540, 1200);
    game.wait(0.5);
    game.tap(sky);
    for (int next = 1; next <= jumps && manager.uIManager->isPlaying(); ++next) {
        game.waitUntil([&] { return isTimeToJump(manager, next); }, 0.6);
        game.tap(sky);
        game.wait(0.4);
        if (next == 3) game.markMidPlay();
        game.waitUntil([&] { return !manager.inAir; }, 2);
    }
    game.waitFor("Restart");
    return manager.scoreManager->currentScore - scoreBefore > 2 ? PlayResult::Played : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"PerfectJump"}, .play = play});

} // namespace
} // namespace fb::perfect_jump
