/*
 * Traces a candy's outline with the needle in one unbroken press, stretch by stretch, from the
 * shape data loaded under the candy's name. The round is won if the candy has counted every
 * stretch as done.
 */
#include "games/toys/dalgona/crack_game.hpp"
#include "harness/player.hpp"

namespace fb::dalgona {
namespace {

PlayResult traceShape(Harness& game) {
    const auto& toy = game.find<CrackGame>();
    game.waitFor("the needle", [&] { return !toy.dragCrack->StopMove; });
    const Ref<CrackMainPice> candy = toy.CrackMainPice;
    const Shape shape = Shape::load(candy->object().name());
    game.down(atWorld(shape.outline().front()));
    for (const auto& stretch : shape.stretches) {
        std::vector<Spot> path;
        path.reserve(stretch.size());
        for (const Vec2& point : stretch) path.push_back(atWorld(point));
        game.slide(path, 1);
        // Compares addresses, so this marks the end of the second stretch.
        if (&stretch == &shape.stretches[1]) game.markMidPlay();
    }
    game.up();
    // The candy may be gone by now, so the reference is tested first.
    const bool done = candy && candy->AllShapeDone == std::ssize(shape.stretches);
    return done ? PlayResult::Won : PlayResult::Failed;
}

void reach(Harness& game, int level) {
    game.launch("ShapeCrack");
    game.wait(1.5);
    // Level 2 presses "Shape1" and level 4 presses "DalgonaShape3".
    game.press(fmt::format("{}{}", level > 3 ? "DalgonaShape" : "Shape", level - 1));
    game.wait(2);
}

const bool registered = addPlayer({.scenes = {"ShapeCrack"}, .play = traceShape, .levels = 6, .reach = reach});

} // namespace
} // namespace fb::dalgona
