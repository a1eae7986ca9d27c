#include "games/toys/paper/paper.hpp"
#include "harness/harness.hpp"
#include "harness/player.hpp"

namespace fb::paper {
namespace {

PlayResult play(Harness& game) {
    const Object& sheet = game.find<Paper>().object();
    const Vec2 start{sheet.position()};
    const Vec2 grip = start + Vec2{2.4f, 2};
    const Vec2 way{1, -2};
    game.drag({atWorld(grip), atWorld(grip + way)});
    game.markMidPlay();
    return distance(Vec2{sheet.position()}, start + way) < 0.05f ? PlayResult::Played : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"Paper"}, .play = play});

} // namespace
} // namespace fb::paper
