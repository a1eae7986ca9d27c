/*
 * Presses a piano key in quick succession and after a pause, counting the recorded notes and
 * watching the key's picture.
 */
#include "games/toys/piano/piano.hpp"
#include "harness/game_test.hpp"

namespace fb::piano {
namespace {

using Piano = GameTest;

TEST_F(Piano, ASoundingNoteIsNotStruckAgainButItsKeyGoesDown) {
    launch("PianoGame");
    frames();
    EXPECT_EQ(record.events(R"({"PianoGame":"Start"})"), 1);
    const auto& key = find<PianoKey>();
    tap(key);
    // This press comes while the note still sounds: the key shows its pressed picture, but the
    // count of notes stays at 1.
    down(key);
    EXPECT_EQ(key.buttonImage->sprite(), key.pressedSprite);
    up();
    EXPECT_EQ(record.sounds("piano/C4"), 1);
    wait(0.5);
    tap(key);
    EXPECT_EQ(record.sounds("piano/C4"), 2);
}

} // namespace
} // namespace fb::piano
