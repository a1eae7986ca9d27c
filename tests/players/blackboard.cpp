/*
 * Draws six arcs and a zigzag, rubs one spot out with the duster and clears the board. The result
 * rests on the chalk at that spot before and after, and on an empty line list at the end.
 */
#include "games/toys/blackboard/drawing_manager.hpp"
#include "harness/player.hpp"

namespace fb::blackboard {
namespace {

PlayResult drawRainbow(Harness& game) {
    const auto& board = game.find<DrawLineOnChalk>();
    for (int chalk = 0; chalk < 6; ++chalk) {
        game.press(fmt::format("Chalk{}", chalk));
        std::vector<Spot> arc;
        // Gives 31 points per arc, with the radius shrinking from 1.7 to 1.0 over the six chalks.
        for (float angle = 0; angle <= 180; angle += 6)
            arc.push_back(atWorld(Vec2{0, -0.3f} + direction(angle) * (1.7f - 0.14f * static_cast<float>(chalk))));
        game.drag(arc, 0.6);
    }
    game.drag({Spot("Slate") + Vec2{-180, -80}, Spot("Slate") + Vec2{0, 20}, Spot("Slate") + Vec2{180, -80}});
    game.markMidPlay();
    // The top of the outermost arc: -0.3 + 1.7 = 1.4.
    const bool drawn = board.layer->hasChalkAt({0, 1.4f});

    game.press("DusterButton");
    game.drag({atWorld(0, 0), atWorld(0, 1.4f)}, 0.5);
    const bool wiped = !board.layer->hasChalkAt({0, 1.4f});
    game.press("Clear");
    return drawn && wiped && board.listLine.empty() ? PlayResult::Played : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"BlackBoard"}, .play = drawRainbow});

} // namespace
} // namespace fb::blackboard
