/*
 * Plays a level in one of two ways: a special level by following targets with the finger held
 * down, any other by firing its stored shots. Both end in the same check, which gives the win a
 * short while to show.
 */
#include "harness/player.hpp"
#include "games/shooting/vevevi_zorezi/game_play.hpp"
#include "games/shooting/vevevi_zorezi/game_ui.hpp"
#include "players/vevevi_zorezi/shots.hpp"

namespace fb::vevevi_zorezi {
namespace {

/// Keeps the machine gun on whatever target is in the air until time is up.
void playGallery(Harness& game) {
    game.down(atWorld(0, 4));
    bool pictured = false;
    while (!hud().BonusLvlPopup->isActive()) {
        const Object* target = findTagged(tags::enemy);
        const Vec2 seen = target ? Vec2(target->position()) : Vec2{0, 4};
        // Sideways movement is scaled to a fifth and height is capped: a target at (5, 8) puts the
        // finger at (1, 6).
        game.move(atWorld(seen.x * 0.2f, std::min(seen.y, 6.f)));
        if (target && std::abs(seen.x) < 1 && !std::exchange(pictured, true)) game.markMidPlay();
    }
    game.up();
    game.press("Continue");
}

void playPuzzle(Harness& game) {
    bool pictured = false;
    for (const Shot& shot : storedSolution(GamePlay::Instance->LvlName)) {
        // A win before the last stored shot ends the level early.
        if (hud().isWon()) return;
        aim(game, shot);
        if (!std::exchange(pictured, true)) game.markMidPlay();
        fireAndWatch(game);
    }
}

PlayResult play(Harness& game) {
    waitUntilPlayable(game);
    if (controller().isSpecialLevel()) {
        playGallery(game);
    } else {
        playPuzzle(game);
    }
    if (!game.waitUntil([] { return hud().isWon(); }, 1)) return PlayResult::Failed;
    game.wait(0.9);
    return PlayResult::Won;
}

const bool registered = addPlayer({.scenes = {"Level*"}, .play = play, .levels = levelCount, .reach = reachLevel});

} // namespace

} // namespace fb::vevevi_zorezi
