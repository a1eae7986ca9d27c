/*
 * Plays shot after shot until the table reports completion or 200 shots are used. Each turn aims,
 * adds a small random offset, pulls back, releases and waits for the balls to stop, because the
 * next aim is computed from where they lie.
 */
#include "games/arcade/snooker/table.hpp"
#include "harness/harness.hpp"
#include "harness/player.hpp"

namespace fb::snooker {
namespace {

constexpr int mostShots = 200;
constexpr float fullPull = 4;

/// The way to send the cue ball for the straightest, shortest pot.
Vec2 chooseAim(const GameStateManager& table) {
    const Vec2 white = table.snooker->rb->position();
    const float width = 2 * table.snooker->Collider2d->radius();
    Vec2 aim{0, 1};
    float best = -physics::unlimited;
    for (const Pocket* pocket : findComponents<Pocket>()) {
        for (const Ref<Object>& ball : table.balls) {
            if (!ball->isActive()) continue;
            const Vec2 run = pocket->object().position() - ball->position();
            // To send a ball along run, the cue ball's centre must be one ball width behind it at
            // contact; approach leads to that point.
            const Vec2 approach = Vec2{ball->position()} - normalized(run) * width - white;
            // The first term is 1 for a straight shot and falls as the cut gets thinner. A
            // straight one with run 5 and approach 10 scores 1 - 0.15 - 0.1 = 0.75. Balls in the
            // way are not considered.
            const float ease =
                dot(normalized(run), normalized(approach)) - 0.03f * length(run) - 0.01f * length(approach);
            if (ease <= best) continue;
            best = ease;
            aim = normalized(approach);
        }
    }
    return aim;
}

/// The view widens with the pull, so the finger keeps following its point of the table.
void pullBack(Harness& game, Vec2 white, Vec2 aim) {
    const Rect reach = Rect{{0, 0}, screen::size()}.grown(-10);
    float pull = fullPull;
    game.down(atWorld(white));
    for (int frame = 0; frame < 50; ++frame) {
        const Vec2 finger = atWorld(white - aim * pull).point;
        // After the first 11 frames, a finger still out of reach shortens the pull by 7% a frame:
        // 4, 3.72, 3.46.
        if (frame > 10 && !reach.contains(finger)) pull *= 0.93f;
        game.move(atScreen(glm::clamp(finger, reach.min, reach.max)));
    }
}

PlayResult play(Harness& game) {
    // A table that an earlier round has cleared is set up again.
    if (game.find<GameStateManager>().gameCompleted) game.waitForLoad();
    const auto& table = game.find<GameStateManager>();
    const auto settled = [&] {
        const auto rolls = [](const Body2D* body) { return body->speed() > 0; };
        return table.gameCompleted || std::ranges::none_of(findComponents<Body2D>(), rolls);
    };
    // The fixed seed gives each round the same series of offsets.
    Random wobble(3);
    for (int shot = 0; shot < mostShots; ++shot) {
        pullBack(game, table.snooker->rb->position(), rotated(chooseAim(table), wobble.range(-0.4f, 0.4f)));
        if (shot == 2) game.markMidPlay();
        game.up();
        game.waitFor("the balls to rest", settled, 30);
        if (game.waitUntil([&] { return table.gameCompleted; }, 1.2)) {
            game.wait(0.1);
            return PlayResult::Won;
        }
    }
    return PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"Snooker FinalOld", "Snooker Final"}, .play = play});

} // namespace
} // namespace fb::snooker
