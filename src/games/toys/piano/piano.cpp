/*
 * Reports the start of a piano visit and plays a key's note.
 */
#include "games/toys/piano/piano.hpp"

#include "monetization/monetization.hpp"

namespace fb::piano {

void PianoGameScripts::start() {
    sendGameEvent(GameName, "Start");
    FirebaseInitialize::LogEventGame(GameName + "_Start");
}

void PianoKey::PlaySound() {
    // The picture changes even if the note still sounds, so a quick second press shows but fires
    // no struck event.
    ChangeButtonState(true);
    if (audioSource->isPlaying()) return;
    audioSource->play();
    struck();
}

} // namespace fb::piano
