/*
 * Plays effects and background music according to the stored settings. Fades go through glideTo,
 * which does nothing while music is off; changeBg_Music sets the new clip and restarts through
 * play_music_bg.
 */
#include "modes/zorb/shell/sounds_manager.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "modes/zorb/gameplay/mode_state.hpp"
#include "shell/flow/game_hooks.hpp"

namespace fb::zorb {
namespace {

constexpr int clickBuzz = 50;
constexpr float dippedVolume = 0.2f;

} // namespace

void ZorbSoundsManager::awake() {
    registerFirst(instance, *this);
    for (const char* key : {keys::music, keys::sound, keys::vibration}) settings::setInt(key, 0);
    gameHooks->goingHome.subscribe(*this, &ZorbSoundsManager::stopTheBgMusic);
}

void ZorbSoundsManager::PLAY_MY_SOUND(Ref<AudioSource> source) {
    // The buzz comes before the sound check, so a click with sound off still asks for it.
    if (source == clickSound) vibrate(clickBuzz);
    if (isOn(keys::sound) && !source->isPlaying()) source->play();
}

void ZorbSoundsManager::play_music_bg() {
    if (!isOn(keys::music)) return;
    // The volume is set again because stopTheBgMusic leaves the source playing at 0.
    BG_Sound->setVolume(music_volume).stop();
    BG_Sound->play();
}

void ZorbSoundsManager::changeBg_Music(AudioClip clip) {
    BG_Sound->setClip(clip);
    // A fade still running would pull the volume away from the one play_music_bg sets.
    tween::kill(BG_Sound);
    play_music_bg();
}

void ZorbSoundsManager::fadeInTheBgMusic() {
    tween::kill(BG_Sound);
    glideTo(dippedVolume, 0.2f);
}

void ZorbSoundsManager::fadeOutTheBgMusic() {
    tween::kill(BG_Sound);
    glideTo(music_volume, 1);
}

void ZorbSoundsManager::stopTheBgMusic() {
    glideTo(0, 0.2f);
}

void ZorbSoundsManager::glideTo(float volume, float duration) {
    if (isOn(keys::music)) tween::volume(BG_Sound, volume, duration).ease(Ease::Linear);
}

void playClick() {
    ZorbSoundsManager::instance->PLAY_MY_SOUND(ZorbSoundsManager::instance->clickSound);
}

} // namespace fb::zorb
