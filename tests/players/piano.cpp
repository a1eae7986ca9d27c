/*
 * Holds down the piano keys one after another, and fails the round at the first key whose audio
 * source is not playing shortly after the finger lands.
 */
#include "games/toys/piano/piano.hpp"
#include "harness/harness.hpp"
#include "harness/player.hpp"

namespace fb::piano {
namespace {

PlayResult play(Harness& game) {
    for (const PianoKey* key : findComponents<PianoKey>()) {
        game.down(Spot(key) + Vec2{0, -120});
        game.wait(0.15);
        if (!key->audioSource->isPlaying()) return PlayResult::Failed;
        if (key->object().name() == "A4") game.markMidPlay();
        game.up();
    }
    return PlayResult::Played;
}

const bool registered = addPlayer({.scenes = {"PianoGame"}, .play = play});

} // namespace
} // namespace fb::piano
