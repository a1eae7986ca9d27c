#include "engine/core/core.hpp"
#include "engine/ui/text.hpp"
#include "games/arcade/insects/game.hpp"
#include "harness/player.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::insects {
namespace {

constexpr int winningLevels = 10;
/// After the levels that it wins, the player loses one of each mode.
constexpr int losingLevels = 2;

/// What `reach` asks of the player, which is forgotten with the run.
struct Plan {
    bool loses = false;
};
PerRun<Plan> plan;

/// Lets the insects have their way.
PlayResult lose(Harness& game) {
    game.wait(30);
    game.markMidPlay();
    game.waitFor("Next", 240);
    return game.find<InsectManager>().WinorLose->text() == "You Lose!" ? PlayResult::Played : PlayResult::Failed;
}

PlayResult win(Harness& game) {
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

PlayResult play(Harness& game) {
    // A level that an earlier round has finished is played again.
    if (game.shows("Restart")) {
        game.press("Restart");
        game.waitForLoad();
    }
    return plan->loses ? lose(game) : win(game);
}

void reach(Harness& game, int level) {
    game.launch("InsectsKiller");
    GameManager& shell = *GameManager::Instance;
    shell.InsectPlayModeIndux = (level - 1) % 2;
    shell.InsectCurrentlvlPizza = shell.InsectCurrentlvlSimple = (level - 1) % winningLevels / 2;
    plan->loses = level > winningLevels;
    game.open("InsectsKiller");
}

const bool registered =
    addPlayer({.scenes = {"InsectsKiller"}, .play = play, .levels = winningLevels + losingLevels, .reach = reach});

} // namespace
} // namespace fb::insects
