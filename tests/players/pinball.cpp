#include "games/arcade/pinball/game.hpp"
#include "harness/player.hpp"

namespace fb::pinball {
namespace {

constexpr double playTime = 45;
constexpr int mostGames = 5;

/// Flips whenever a ball is over a flipper, and after a while lets it drain.
bool scoresInOneGame(Harness& game) {
    const auto& table = game.find<PinBallGameManager>();
    const int scoreBefore = PinBallScoreManager::Instance->Score;
    if (*PinBallUIManager::firstLoad) game.press("Play");
    bool marked = false;
    for (const double end = game.time() + playTime; game.time() < end && !table.gameOver; game.frames()) {
        const Vec2 ball = table.listBall[0]->position();
        if (ball.y > -4.9f || std::abs(ball.x) > 1.6f) continue;
        game.down(atWorld(ball.x < 0 ? -3.f : 3.f, -4));
        game.wait(0.25);
        if (!std::exchange(marked, true)) game.markMidPlay();
        game.up();
    }
    game.waitFor("Play", 90);
    return PinBallScoreManager::Instance->Score > scoreBefore;
}

/// The flips are not aimed, so a ball may drain before it meets a target.
PlayResult play(Harness& game) {
    // A game that an earlier round has played out starts again.
    if (game.find<PinBallGameManager>().gameOver) {
        game.press("Play");
        game.waitForLoad();
        game.frames();
    }
    for (int attempt = 0; attempt < mostGames; ++attempt) {
        if (scoresInOneGame(game)) return PlayResult::Played;
        game.press("Play");
        game.waitForLoad();
        game.frames();
    }
    return PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"Pinball"}, .play = play});

} // namespace
} // namespace fb::pinball
