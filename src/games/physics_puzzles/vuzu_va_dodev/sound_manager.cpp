/*
 * Plays effects on two sources of its own and controls the music through the shell's SoundManager.
 * The first instance to wake is kept and follows the shell's going home and the game's sound
 * toggle. Music can be stopped at once, faded out, or silenced by deactivating its object.
 */
#include "games/physics_puzzles/vuzu_va_dodev/sound_manager.hpp"

#include "engine/core/persistent.hpp"
#include "engine/tween/tween.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/game_manager.hpp"
#include "shell/audio/sound_manager.hpp"
#include "shell/flow/game_hooks.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vuzu_va_dodev {

namespace {

// Looked up at each call. The shell's manager must exist before awake, which already uses it.
AudioSource& music() {
    return *SoundManager::Instance->BgAudioSourceVuzuVaDodev;
}

} // namespace

void DrawSoundManager::awake() {
    if (keepFirst(instance, *this)) {
        gameHooks->goingHome.subscribe(*this, &DrawSoundManager::BgSoundMute);
        DrawGameManager::OnSoundAudioToggle->subscribe(*this, &DrawSoundManager::setEffectsOn);
    }
    // A duplicate runs this as well, so the remote music setting is applied again whenever one
    // wakes.
    SoundOnOnBackButtonFun();
}

void DrawSoundManager::setEffectsOn(bool on) {
    SFX_UI_Source->setMuted(!on);
    SFX_Source->setMuted(!on);
}

void DrawSoundManager::PlaySFX_UI(const AudioClip& clip, float volume) {
    // The clip plays only while isSound is false.
    if (!AppConstants->isSound) SFX_UI_Source->playOneShot(clip, volume);
}

void DrawSoundManager::PlayTextAudio(const AudioClip& clip, float volume) {
    if (!AppConstants->isSound) SFX_Source->playOneShot(clip, volume);
}

// Clips started by PlayTextAudio are on the other source and play on.
void DrawSoundManager::StopSoundFxSource() {
    SFX_UI_Source->stop();
}

void DrawSoundManager::BgSoundUnMute() {
    // After a quick retry the failure's fade is still running, and would stop the music when it ends.
    tween::killOnly(music());
    SoundManager::Instance->OnZoravoDrushBgSound();
}

void DrawSoundManager::BgSoundMute() {
    SoundManager::Instance->StopVuzuVaDodevBgSound();
}

void DrawSoundManager::StopMusic() {
    tween::volume(music(), 0, musicTransitionTime).onComplete(music(), &AudioSource::stop);
}

void DrawSoundManager::SoundOnOnBackButtonFun() {
    music().object().setActive(AppConstants->VuzuVaDodevABTextSoundOnOf);
}

// Ignores the remote setting, unlike its counterpart.
void DrawSoundManager::SoundofOnBackButtonFun() {
    music().object().setActive(false);
}

} // namespace fb::vuzu_va_dodev
