/*
 * Runs the mirror toy around the scratch card: it hangs the chosen mirror, moves the sponge with
 * the finger, squeaks during a wipe and celebrates at the end. Choosing a mirror starts the card
 * afresh, and the card calls back when the dirt is gone; the scene then reloads, and start hangs
 * the mirror whose index was stored.
 */
#include "games/toys/mirror_cleaning/mirror.hpp"

#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/settings/settings.hpp"
#include "kit/choices.hpp"
#include "kit/effects.hpp"
#include "kit/showing.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::mirror_cleaning {

void MirrorCleaningMain::start() {
    // Goes straight to hang, so that opening the scene does not send the MirrorShape event.
    hang(kit::storedIndex(chosenKey, Mirrors.size()));
}

void MirrorCleaningMain::ChangeMirror(int n) {
    CanDone = false;
    settings::setInt(chosenKey, n);
    hang(n);
    sendGameEvent(currentGameType(), fmt::format("MirrorShape_{}", n));
}

void MirrorCleaningMain::hang(int n) {
    // Has to come before ChangeTroughBtn, which reads it to pick the dirt.
    CurrentGunIndux = n;
    kit::showOnly(Mirrors, n);
    scratchCard->ChangeTroughBtn();
}

void MirrorCleaningMain::CompalteMirrorCleanining() {
    CanDone = true;
    SoundManager::Instance->PlayGameWinSound();
    GameUiController::Ins->TapVibrateCustom(55);
    for (const Ref<ParticleSystem>& particles : FinalParticle) particles->play();
    kit::praise("Sparkling!", kit::amber, {0, -260});
    after(1.9f, scenes::reload);
}

void MirrorCleanDot::update() {
    if (input::pressed()) Particle->setActive(true);
    if (input::held()) object().setPosition(input::worldPosition());
    if (input::released()) {
        object().rect().setAnchoredPosition(initialPos);
        Particle->setActive(false);
    }
}

void MirrorCleanDot::PlayMirrorSound() {
    SoundManager::Instance->PlayMirrorCleaningSound();
}
void MirrorCleanDot::Stop() {
    SoundManager::Instance->StopPencilDrawSound();
}

void MirrorSoundHook::PlayMirrorSound() {
    if (object().hasTag("Ball") && !mirrorCleaningMain->CanDone) SoundManager::Instance->PlayMirrorCleaningSound();
}

void MirrorSoundHook::update() {
    const bool onCard = mirrorCleaningMain->scratchCard->IsScratching();
    const input::Touch* finger = input::pointer();
    if (onCard && finger && finger->phase == input::Phase::Moved) PlayMirrorSound();
    // True only in the frame where the wipe ends, so the sound is stopped once and not in every
    // idle frame.
    if (std::exchange(wiping_, onCard) && !onCard) Stop();
}

void MirrorSoundHook::Stop() {
    SoundManager::Instance->StopPencilDrawSound();
}

} // namespace fb::mirror_cleaning
