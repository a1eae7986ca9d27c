/*
 * Types on the toy keyboard and holds its delete key, then checks the text on the monitor.
 */
#include "games/toys/keyboard/keyboard.hpp"
#include "harness/game_test.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::keyboard {
namespace {

using Keyboard = GameTest;

TEST_F(Keyboard, DeleteRepeatsWhileHeldAndAFrozenGameTypesNothing) {
    launch("keyboard");
    const auto& toy = find<keyboardGameScript>();
    for (const char* key : {"A", "B", "C", "D", "E"}) tap(key);
    down("Delete");
    // Holding for 0.15 s removes two letters, from "abcde" to "abc".
    wait(0.15);
    up();
    wait(0.5);
    EXPECT_EQ(toy.monitorText->text(), "abc");
    EXPECT_FALSE(toy.TrailsParticle->isActive());

    down("Delete");
    wait(1);
    // Deleting ends by itself once the text is empty, though the finger is still down.
    EXPECT_FALSE(toy.isDeleting);
    up();

    GameManager::Instance->StopPlay = true;
    tap("A");
    EXPECT_EQ(toy.monitorText->text(), "");
}

} // namespace
} // namespace fb::keyboard
