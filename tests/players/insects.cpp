#include "engine/core/scene.hpp"
#include "games/arcade/insects/game.hpp"
#include "harness/player.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::insects {
namespace {

PlayResult play(Harness& game) {
    const auto& manager = game.find<InsectManager>();
    game.wait(4);
    for (int look = 0; look < 600 && !manager.stopSpawn; ++look) {
        game.wait(0.3);
        for (const InsectController* insect : findComponents<InsectController>()) {
            const Vec2 at = insect->object().position();
            if (insect->killed || std::abs(at.x) > 4.5f || std::abs(at.y) > 6.5f) continue;
            game.tap(atWorld(at));
            if (manager.KilledInsectsCount == 1) game.markMidPlay();
            break;
        }
    }
    game.waitFor("Next");
    return manager.KilledInsectsCount >= manager.target() ? PlayResult::Won : PlayResult::Failed;
}

void reach(Harness& game, int level) {
    game.launch("InsectsKiller");
    GameManager& shell = *GameManager::Instance;
    shell.InsectPlayModeIndux = (level - 1) % 2;
    shell.InsectCurrentlvlPizza = shell.InsectCurrentlvlSimple = (level - 1) / 2;
    game.open("InsectsKiller");
}

const bool registered = addPlayer({.scenes = {"InsectsKiller"}, .play = play, .levels = 10, .reach = reach});

} // namespace
} // namespace fb::insects
