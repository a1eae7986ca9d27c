/*
 * Drags the sheet by a point away from its centre, checks that it moved as far as the finger did,
 * and then pulls it down until it is crushed. The fresh sheet must appear back at the starting
 * place.
 */
#include "games/toys/paper/paper.hpp"
#include "harness/harness.hpp"
#include "harness/player.hpp"

namespace fb::paper {
namespace {

// Moves the sheet about, then feeds it to the crusher and waits for the fresh one.
PlayResult play(Harness& game) {
    const Paper& paper = game.find<Paper>();
    const Object& sheet = paper.object();
    const Vec2 start{sheet.position()};
    const Vec2 grip = start + Vec2{2.4f, 2};
    const Vec2 way{1, -2};
    game.drag({atWorld(grip), atWorld(grip + way)});
    if (distance(Vec2{sheet.position()}, start + way) > 0.05f) return PlayResult::Failed;

    game.down(atWorld(grip + way));
    // Each step goes 0.5 lower, at most 6 in all, and stops as soon as the sheet is crushed.
    for (int step = 1; step <= 12 && !paper.isCrushed(); ++step) game.move(atWorld(grip + way - Vec2{0, 0.5f * step}));
    game.up();
    if (!paper.isCrushed()) return PlayResult::Failed;
    game.wait(0.15);
    game.markMidPlay();
    game.waitFor("a fresh sheet", [&] { return !paper.isCrushed(); });
    return distance(Vec2{sheet.position()}, start) < 0.01f ? PlayResult::Played : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"Paper"}, .play = play});

} // namespace
} // namespace fb::paper
