#include "games/shooting/zozev_adu/game_play_manager.hpp"
#include "games/shooting/zozev_adu/pieces.hpp"
#include "harness/player.hpp"
#include "shell/packs/play_assets_delivery_manager.hpp"

namespace fb::zozev_adu {
namespace {

/// From a touch until the knife's point is among the handles, and until it is in the wood.
constexpr float earliestArrival = 0.04f;
constexpr float latestArrival = 0.115f;
constexpr float leastClearance = 7.5f;

/// How far the log will have turned in so many seconds.
float turnAhead(const KnifeCircle& log, float time) {
    float turned = 0;
    float from = log.turn.elapsed();
    for (std::size_t index = log.currentRoationIndex; time > 0; ++index) {
        const RotationVariation& leg = log.RandomRotation[index % log.RandomRotation.size()];
        turned += leg.z * (leg.curve.evaluate((from + time) / leg.time) - leg.curve.evaluate(from / leg.time));
        time -= leg.time - from;
        from = 0;
    }
    return turned;
}

/// By how many degrees a knife thrown now would miss the nearest one in the log.
float clearance(const KnifeCircle& log) {
    float least = 180;
    for (const KnifeKnife* knife : log.object().allInChildren<KnifeKnife>()) {
        for (float time = earliestArrival; time <= latestArrival; time += 0.005f) {
            least = std::min(least, std::abs(deltaAngle(0, knife->object().angle() + turnAhead(log, time))));
        }
    }
    return least;
}

/// Sets each knife close beside another, to leave room for the rest, and grows less choosy as it waits.
PlayResult play(Harness& game) {
    const auto& manager = game.find<ZozevAduGamePlayManager>();
    game.waitFor("the log", [&] { return static_cast<bool>(manager.currentCircle); });
    game.wait(0.4);
    const Ref<KnifeCircle> log = manager.currentCircle;
    for (int thrown = 0; thrown < log->totalKnife; ++thrown) {
        const double since = game.time();
        const auto isGap = [&] {
            const float room = clearance(*log);
            return room > leastClearance && (thrown == 0 || room < leastClearance + 2 + 2 * (game.time() - since));
        };
        game.waitFor("a gap", isGap, 60);
        game.tap(atScreen(540, 400));
        game.wait(0.3);
        if (state->isGameOver) return PlayResult::Failed;
        if (thrown == log->totalKnife - 2) game.markMidPlay();
    }
    game.waitFor("the log to break", [&] { return !log; });
    return PlayResult::Won;
}

void reach(Harness& game, int stage) {
    game.launch("ZozevAdu");
    game.waitFor("the pack", [] { return PlayAssetsDeliveryManager::Instance->IsBundleReady(packName); });
    auto& manager = game.find<ZozevAduGamePlayManager>();
    manager.ThroughSelectionScreen(stage);
    manager.tutorial->setActive(stage == 1);
}

const bool registered = addPlayer({.scenes = {"ZozevAdu"}, .play = play, .levels = 100, .reach = reach});

} // namespace
} // namespace fb::zozev_adu
