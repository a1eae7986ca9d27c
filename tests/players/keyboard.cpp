#include "games/toys/keyboard/keyboard.hpp"
#include "harness/harness.hpp"
#include "harness/player.hpp"

namespace fb::keyboard {
namespace {

PlayResult play(Harness& game) {
    const auto& keyboard = game.find<keyboardGameScript>();
    const std::string before = keyboard.monitorText->text();
    // The lamp shows a caps lock left on, which the words below start without.
    if (keyboard.capsLamp->activeSelf()) game.tap("Caps");
    for (const char* key : {"Caps", "H", "Caps", "I", "Space", "A", "L", "L", "Enter", "O", "K", "X", "Delete"}) {
        game.tap(key);
        game.wait(0.15);
    }
    game.down("S");
    game.wait(0.2);
    game.markMidPlay();
    game.up();
    return keyboard.monitorText->text() == before + "Hi all\noks" ? PlayResult::Played : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"keyboard"}, .play = play});

} // namespace
} // namespace fb::keyboard
