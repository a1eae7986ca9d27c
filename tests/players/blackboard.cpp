#include "games/toys/blackboard/drawing_manager.hpp"
#include "harness/player.hpp"

namespace fb::blackboard {
namespace {

PlayResult drawRainbow(Harness& game) {
    const auto& board = game.find<DrawLineOnChalk>();
    for (int chalk = 0; chalk < 6; ++chalk) {
        game.press(fmt::format("Chalk{}", chalk));
        std::vector<Spot> arc;
        for (float angle = 0; angle <= 180; angle += 6)
            arc.push_back(atWorld(direction(angle) * (2.8f - 0.3f * static_cast<float>(chalk))));
        game.drag(arc, 0.6);
    }
    game.drag({Spot("Slate") + Vec2{-180, -40}, Spot("Slate") + Vec2{0, 50}, Spot("Slate") + Vec2{180, -40}});
    const bool drawn = board.layer->hasChalkAt({0, 2.5f});

    game.press("DusterButton");
    game.drag({atWorld(0, 0), atWorld(0, 2.5f)}, 0.5);
    game.markMidPlay();
    const bool wiped = !board.layer->hasChalkAt({0, 2.5f});
    game.press("Clear");
    return drawn && wiped && board.listLine.empty() ? PlayResult::Played : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"BlackBoard"}, .play = drawRainbow});

} // namespace
} // namespace fb::blackboard
