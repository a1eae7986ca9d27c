#include "games/toys/keyboard/keyboard.hpp"
#include "harness/harness.hpp"
#include "harness/player.hpp"

namespace fb::keyboard {
namespace {

PlayResult play(Harness& game) {
    for (const char* key : {"Caps", "H", "Caps", "I", "Space", "A", "L", "L", "Enter", "O", "K", "X", "Delete"}) {
        game.tap(key);
        game.wait(0.15);
    }
    game.down("S");
    game.wait(0.2);
    game.markMidPlay();
    game.up();
    return game.find<keyboardGameScript>().monitorText->text() == "Hi all\noks" ? PlayResult::Played
                                                                                : PlayResult::Failed;
}

const bool registered = addPlayer({.scenes = {"keyboard"}, .play = play});

} // namespace
} // namespace fb::keyboard
