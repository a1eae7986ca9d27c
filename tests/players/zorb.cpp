/*
 * Plays this mode's scenes for the harness by dragging one stroke through the level's hint points.
 * Three players share drawThePiece: one wins a single level, one goes on until the count of wins
 * is a multiple of ten, and one first picks the mode in its selection scene. A win leaves the
 * finished level on screen with Next ready, so whoever plays on must press it and wait for the
 * load.
 */
#include "harness/player.hpp"
#include "modes/zorb/gameplay/level_controller.hpp"
#include "modes/zorb/gameplay/line_controller.hpp"
#include "modes/zorb/gameplay/mode_state.hpp"

namespace fb::zorb {
namespace {

constexpr int levelCount = 74;
/// A gift opens after the fifth win, and a badge after the tenth.
constexpr int winsToABadge = 10;

/// Moves on from a level that an earlier round has won.
void leaveWonLevel(Harness& game) {
    if (!LevelController::instance || !LevelController::instance->isLevelDone) return;
    game.press("Next");
    game.waitForLoad();
}

PlayResult drawThePiece(Harness& game) {
    game.waitFor("the level", [] { return static_cast<bool>(LevelController::instance); });
    game.wait(0.3);
    game.waitFor("the pen", [] { return LineController::instance->isLive(); });
    const Ref<LevelController> level = LevelController::instance;
    // A level that is done before the stroke would pass for a win, so callers must leave a won
    // level first.
    if (level->isLevelDone) return PlayResult::Failed;

    std::vector<Spot> stroke;
    for (const Ref<Object>& checkpoint : level->hintColliders) stroke.push_back(atWorld(checkpoint->position()));
    game.down(stroke.front());
    game.slide(stroke, 0.6);
    game.markMidPlay();
    game.up();
    // There is no wait before this check: the win must be registered by the time the finger is up.
    if (!level->isLevelDone) return PlayResult::Failed;
    game.waitFor("Next");
    game.wait(0.4);
    return PlayResult::Won;
}

PlayResult playOn(Harness& game) {
    leaveWonLevel(game);
    return drawThePiece(game);
}

PlayResult playToABadge(Harness& game) {
    leaveWonLevel(game);
    while (drawThePiece(game) == PlayResult::Won) {
        // If levelsWon() gives 8 after the first win, two more levels bring it to 10 and end the
        // run.
        if (levelsWon() % winsToABadge == 0) return PlayResult::Won;
        game.press("Next");
        game.waitForLoad();
    }
    return PlayResult::Failed;
}

PlayResult chooseZorb(Harness& game) {
    game.markMidPlay();
    game.press("ZORB");
    game.waitForLoad();
    return drawThePiece(game);
}

void reach(Harness& game, int level) {
    game.set(keys::top, level - 1);
    game.set(keys::position, level - 1);
    game.launch(classicScene);
    game.waitFor("the level", [] { return static_cast<bool>(LevelController::instance); });
}

const bool registered = addPlayer({.scenes = {classicScene}, .play = playOn, .levels = levelCount, .reach = reach}) &&
                        addPlayer({.scenes = {badgeScene}, .play = playToABadge}) &&
                        addPlayer({.scenes = {selectionScene}, .play = chooseZorb});

} // namespace
} // namespace fb::zorb
