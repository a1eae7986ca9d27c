#include "engine/core/scene.hpp"
#include "games/line_puzzles/vir_evuv/hint.hpp"
#include "games/line_puzzles/vir_evuv/line_tracer.hpp"
#include "harness/player.hpp"

namespace fb::vir_evuv {
namespace {

constexpr int regularLevels = 100;
constexpr int challenges = 10;
/// World units a frame.
constexpr float pace = 0.2f;

/// Draws the figure along the way that its hint would show.
PlayResult play(Harness& game) {
    // A figure that an earlier round has drawn makes way for the next level.
    if (const LineTracer* done = findComponent<LineTracer>(); done && done->isGameComplete) {
        game.waitFor("the next level", [] {
            const LineTracer* tracer = findComponent<LineTracer>();
            return tracer && !tracer->isGameComplete;
        });
    }
    // On a first visit the tutorial fades in over the board.
    game.wait(0.6);
    if (game.shows("TutorialPopUp")) {
        game.press("GotIt");
        game.waitFor("the tutorial to close", [&] { return !game.shows("TutorialPopUp"); });
        game.wait(0.6);
    }
    const Ref<LineTracer> tracer = game.find<LineTracer>();
    const Spline& trail = game.find<HintController>().hintObject->object().require<Spline>();
    if (tracer->isGameComplete) return PlayResult::Failed;

    const int steps = roundToInt(trail.length() / pace);
    game.down(atWorld(trail.positionAt(0)));
    for (int step = 1; step <= steps; ++step) {
        game.move(atWorld(trail.positionAt(trail.travel(0, pace * static_cast<float>(step)))));
        if (step == steps * 2 / 3) game.markMidPlay();
    }
    game.up();
    game.wait(0.6);
    return tracer->isGameComplete ? PlayResult::Won : PlayResult::Failed;
}

/// The levels after the regular ones are the daily challenges.
void reach(Harness& game, int level) {
    game.set("FTUE", 1);
    if (level <= regularLevels) {
        game.set("SavedLevelIndex", level);
        game.launch("Gameplay");
        return;
    }
    game.set("DailyChallengeStartDate", std::string("2000-01-01"));
    game.launch("Gameplay");
    game.press("Daily");
    game.wait(0.6);
    game.press(fmt::format("Day {}", level - regularLevels));
    game.wait(0.6);
}

const bool registered =
    addPlayer({.scenes = {"Gameplay"}, .play = play, .levels = regularLevels + challenges, .reach = reach});

} // namespace
} // namespace fb::vir_evuv
