/*
 * Serves two toys with one routine: play finds which of them the scene holds and hands over its
 * glider and counter. The routine makes five drops, the first far off centre and four near it, and
 * passes if the counter rises by exactly four.
 */
#include "games/toys/timing_taps/cookie_tap.hpp"
#include "games/toys/timing_taps/screw_tap.hpp"
#include "harness/player.hpp"

namespace fb::timing_taps {
namespace {

constexpr int hits = 4;

/// Misses once on purpose, and then hits often enough to use every screw and plank again.
PlayResult playTurns(Harness& game, const Glider& toy, const int& count) {
    const auto offCentre = [&] { return std::abs(toy.MoveCookie->rect().anchoredPosition().x); };
    // count refers to the toy's live counter, so its starting value is copied here: from 7 it must
    // reach 11.
    const int countBefore = count;
    for (int turn = 0; turn <= hits; ++turn) {
        game.waitFor("Drop");
        game.waitFor("the moment", [&] { return turn == 0 ? offCentre() > 3 * toy.MaxXPos : offCentre() < 20; });
        game.tap("Drop");
        game.wait(0.9);
        if (turn == 2) game.markMidPlay();
    }
    const bool counted = game.waitUntil([&] { return count == countBefore + hits; }, 3);
    game.wait(0.2);
    return counted ? PlayResult::Played : PlayResult::Failed;
}

PlayResult play(Harness& game) {
    if (const auto* cookies = findComponent<CookieTap>()) return playTurns(game, *cookies, cookies->Count);
    const auto& screws = game.find<ScrewTap>();
    return playTurns(game, screws, screws.KillCounter);
}

const bool registered = addPlayer({.scenes = {"CookieTap", "Screw tap"}, .play = play});

} // namespace
} // namespace fb::timing_taps
