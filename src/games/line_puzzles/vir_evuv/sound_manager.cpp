/*
 * Plays the game's effects and fades its music. All music runs on one source held by the shell's
 * SoundManager, so scene changes, the music toggle and going home act on the same volume through
 * tweens. A change of track fades out, swaps the clip in fadeInMusic and fades in again. One
 * instance is kept, and playEffect reaches it for callers that name a clip field.
 */
#include "games/line_puzzles/vir_evuv/sound_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tween.hpp"
#include "games/line_puzzles/vir_evuv/delegates.hpp"
#include "platform/device.hpp"
#include "shell/audio/sound_manager.hpp"
#include "shell/flow/game_hooks.hpp"
#include "shell/util/feedback.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vir_evuv {
namespace {

AudioSource& music() {
    return *SoundManager::Instance->BgAudioSourceVirEvuv;
}

// The fade in progress is killed first, since its completion carries the old on value and could
// disable a source just switched on. Switching on enables the source before the fade; switching
// off disables it afterwards.
void switchSource(AudioSource& source, bool on, float fullVolume, float duration) {
    tween::killOnly(source);
    if (on) source.setEnabled(true);
    tween::volume(source, on ? fullVolume : 0, duration).onComplete(source, &Component::setEnabled, on);
}

} // namespace

void VirevuvSoundManager::awake() {
    // A second copy destroys itself and returns before subscribing, so instance stays the first.
    if (instance) {
        object().destroy();
        return;
    }
    instance = this;
    gameHooks->goingHome.subscribe(*this, &VirevuvSoundManager::StopMusic);
}

void VirevuvSoundManager::onEnable() {
    scenes::loaded->subscribe(*this, &VirevuvSoundManager::onSceneLoaded);
    Delegates->OnMusicAudioToggle.subscribe(*this, &VirevuvSoundManager::OnMusicMute);
    Delegates->OnSoundAudioToggle.subscribe(*this, &VirevuvSoundManager::OnSoundMute);
}

void VirevuvSoundManager::start() {
    // This fade ends just after the one that starts the music, and so stops it before it is heard.
    if (AppConstants->isMusic) StopMusic();
}

void VirevuvSoundManager::onDisable() {
    scenes::loaded->unsubscribe(*this);
    Delegates->unsubscribe(*this);
}

void VirevuvSoundManager::onSceneLoaded(const std::string& scene) {
    if (scene == "Gameplay") {
        music().setLoop(true);
        ChangeMusicWithTransition(gameplayMusicClip);
    } else if (scene == "Loading") {
        ChangeMusicWithTransition(mainMenuMusicClip);
    }
}

void VirevuvSoundManager::ChangeMusicWithTransition(const AudioClip& clip) {
    tween::volume(music(), 0, musicTransitionTime).onComplete(*this, &VirevuvSoundManager::fadeInMusic, clip);
}

void VirevuvSoundManager::fadeInMusic(const AudioClip& clip) {
    // The fade-out has brought the volume to 0, so the swap is not heard. With musicTransitionTime
    // at 1, a whole change takes two seconds.
    music().play(clip);
    tween::volume(music(), musicMaxVolume, musicTransitionTime);
}

void VirevuvSoundManager::StopMusic() {
    tween::volume(music(), 0, musicTransitionTime).onComplete(music(), &AudioSource::stop);
}

// Here true means audible. play comes last because switchSource must enable the source first.
void VirevuvSoundManager::OnMusicMute(bool on) {
    switchSource(music(), on, musicMaxVolume, musicTransitionTime);
    if (on) music().play();
}

void VirevuvSoundManager::OnSoundMute(bool on) {
    switchSource(*SFX_UI_Source, on, soundsMaxVolume, 1);
}

void VirevuvSoundManager::PlaySFX_UI(const AudioClip& clip, float volume) {
    // A true isSound means muted: the clip plays only while it is false.
    if (!AppConstants->isSound) SFX_UI_Source->playOneShot(clip, volume);
}

void VirevuvSoundManager::PlayTextAudio(const AudioClip& clip, float volume) {
    if (!AppConstants->isSound) SFX_Source->playOneShot(clip, volume);
}

void VirevuvSoundManager::PlaySFX_EmojiLaugh(float volume) {
    if (!gameSoundSFX.punchWords.empty()) PlaySFX_UI(gameSoundSFX.punchWords.front(), volume);
}

void VirevuvSoundManager::OnLineDrawingStart(bool isDrawing) {
    if (isDrawing) {
        lineDrawingSource->play();
    } else {
        lineDrawingSource->stop();
    }
}

void VirevuvSoundManager::StopSoundFxSource() {
    if (SFX_UI_Source->isPlaying()) SFX_UI_Source->stop();
}

void playEffect(AudioClip GameSoundSFX::* clip, float volume) {
    if (VirevuvSoundManager* sound = VirevuvSoundManager::instance.get()) {
        // The member pointer is applied only after the null check, so callers can name a clip
        // without knowing whether a manager exists.
        sound->PlaySFX_UI(sound->gameSoundSFX.*clip, volume);
    }
}

void playLightHaptic() {
    shell::hapticIfAllowed(platform::Haptic::LightImpact);
}

} // namespace fb::vir_evuv
