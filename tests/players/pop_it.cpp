/*
 * Pops a whole board with one stroke: the finger goes down on the first bubble and passes over the
 * others without lifting, and the round is won if Count has grown by exactly AllPopItCounts. In
 * the shape mode the pieces are dragged into place first, and popping waits for CanPopBox.
 */
#include "games/toys/pop_it/assembly.hpp"
#include "games/toys/pop_it/board.hpp"
#include "harness/harness.hpp"
#include "harness/player.hpp"

namespace fb::pop_it {
namespace {

constexpr int shapeCount = 6;

void assemble(Harness& game) {
    for (const Ref<Object>& object : game.find<ObjectActiveAndRectPopits>().objectsToActivate) {
        game.waitFor("the next piece", [&] { return object->isActive(); });
        game.drag({object, object->require<DollDragEat>().RectDestination});
        game.wait(0.4);
    }
    game.wait(1.5);
}

PlayResult play(Harness& game) {
    const auto& toy = game.find<PopItScripts>();
    // A shape that an earlier round has popped is cleared away before the next is put together.
    if (toy.IsShapePopIts && toy.AllPopItCounts > 0 && toy.CountCompare >= toy.AllPopItCounts)
        game.waitFor("the next shape", [&] { return toy.CountCompare == 0; });
    if (toy.IsShapePopIts) assemble(game);
    game.waitFor("the bubbles", [&] { return toy.CanPopBox; });

    const auto& bubbles = toy.myPrees->current().PopitCounsTransform;
    // Count need not start at zero, so the target is relative: from 20, with 16 to pop, it must
    // end at 36.
    const int goal = toy.Count + toy.AllPopItCounts;
    game.down(bubbles.front());
    for (const Ref<RuntimeEventTrigger>& bubble : bubbles) {
        game.move(bubble);
        game.frames(4);
        if (bubble == bubbles[bubbles.size() / 2]) game.markMidPlay();
    }
    game.up();
    game.wait(0.35);
    return toy.Count == goal ? PlayResult::Won : PlayResult::Failed;
}

void reach(Harness& game, int level) {
    // Levels count from 1, the stored shape from 0.
    game.set(shapeKey, level - 1);
    game.launch("ShapePopit");
}

const bool classic = addPlayer({.scenes = {"PopitGame"}, .play = play});
const bool shapes = addPlayer({.scenes = {"ShapePopit"}, .play = play, .levels = shapeCount, .reach = reach});

} // namespace
} // namespace fb::pop_it
