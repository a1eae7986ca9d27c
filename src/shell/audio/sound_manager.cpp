/*
 * Plays sound effects through six shared sources and runs three background tracks that fade in and
 * out. Named effects take their source and rule from the effect table, while the clip methods
 * choose a source directly; nearly all end in playOn. The player's settings count as off when they
 * are not zero, and AudioSoundOfOn and AudioMusicOfOn apply them to the sources. The remaining
 * mute methods work on separate lists and do not read the settings.
 */
#include "shell/audio/sound_manager.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/persistent.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "shell/audio/effect_table.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/util/helpers.hpp"
#include "shell/util/setting_keys.hpp"

namespace fb {
namespace {

using Sources = std::vector<Ref<AudioSource>>;

constexpr float musicFadeSeconds = 1;

/// In the order of `Channel`.
Sources effectSources(const SoundManager& sounds) {
    // play() indexes this list with the channel's number, so a change in either order would send
    // effects to the wrong source.
    return {sounds.ClickAudioSource,    sounds.PopItAudio,      sounds.PlayWithClipAudioSource,
            sounds.GameOverAudioSource, sounds.LoopAudioSource, sounds.GridClearAudio};
}

void playOn(Ref<AudioSource> source, const AudioClip& clip, shell::PlayRule rule = {}) {
    // An empty clip is skipped silently, which lets callers pass on the result of listedClip
    // unchecked. For any other clip GameManager::Instance must already exist, as the volume comes
    // from it.
    if (!clip || (rule.idleOnly && source->isPlaying())) return;
    Utilities::PlaySFX(source, clip, GameManager::Instance->SfxSoundLevel, rule.loops);
}

// Builds names such as "shell/glass_crack_3". An index without a clip gives an empty one instead
// of an error.
AudioClip listedClip(std::string_view list, int index) {
    const std::string name = fmt::format("shell/{}_{}", list, index);
    return AudioClip::exists(name) ? AudioClip(name) : AudioClip();
}

void setMuted(const Sources& sources, bool muted) {
    for (const Ref<AudioSource>& source : sources) source->setMuted(muted);
}

// The fade starts from whatever volume the source has, so a caller that wants it to rise from
// silence must set 0 first.
void startMusic(AudioSource& source, float volume, float fadeSeconds) {
    source.setLoop(true);
    source.play();
    tween::volume(source, volume, fadeSeconds);
}

/// A game that starts its music must not make it heard while the player has switched music off.
bool isMusicOff() {
    return settings::getInt(shell::musicKey) != 0;
}

void fadeOut(AudioSource& source) {
    // The source is stopped only once the fade has completed; stopping it at once would cut the
    // music off.
    tween::volume(source, 0, musicFadeSeconds).onComplete(source, &AudioSource::stop);
}

} // namespace

void SoundManager::awake() {
    keepFirst(Instance, *this);
}

void SoundManager::start() {
    AudioSource& own = object().require<AudioSource>();
    own.setMuted(!isSound);
    if (!own.isPlaying()) own.play();
}

void SoundManager::play(std::string_view name) {
    const auto effects = shell::soundEffects();
    const auto effect = std::ranges::find(effects, name, &shell::SoundEffect::name);
    // An unlisted name is treated as a programming error and throws, unlike a missing clip in
    // playListed, which is just not played.
    if (effect == effects.end()) throw std::logic_error(fmt::format("there is no sound effect \"{}\"", name));
    // For "game_win" the table gives Channel::Heavy, number 3, so GameOverAudioSource plays
    // "shell/game_win".
    playOn(effectSources(*this)[static_cast<int>(effect->channel)], fmt::format("shell/{}", name), effect->rule);
}

void SoundManager::playListed(std::string_view list, int index) {
    playOn(PopItAudio, listedClip(list, index));
}

void SoundManager::playGlassCrackSound(int index, float volume) {
    const AudioClip clip = listedClip("glass_crack", index);
    // A Sound value of 1 means muted here: the clip still starts, at volume 0. Otherwise the
    // caller's volume is used as it is, without the SfxSoundLevel that playOn applies.
    if (clip) Utilities::PlaySFX(PlayWithClipAudioSource, clip, GameManager::Instance->Sound == 1 ? 0 : volume, false);
}

void SoundManager::PlaySoundWithClip(const AudioClip& clip) {
    playOn(PlayWithClipAudioSource, clip);
}

void SoundManager::PlaySoundWithClip2(const AudioClip& clip) {
    playOn(PlayWithClipAudioSource, clip, {.idleOnly = true});
}

void SoundManager::PlaySoundWithClip3(const AudioClip& clip) {
    playOn(PopItAudio, clip);
}

void SoundManager::PlayGridClear(const AudioClip& clip) {
    playOn(GridClearAudio, clip);
}

void SoundManager::StopPencilDrawSound() {
    // "pencil_draw" belongs to Channel::Light, which is this source. Any other effect playing on
    // it is cut off too.
    PopItAudio->stop();
}

void SoundManager::stopSound() {
    LoopAudioSource->stop();
}

void SoundManager::BgSoundOn() {
    // Without this the fade would begin at the volume left from before.
    BgAudioSource->setVolume(0);
    startMusic(*BgAudioSource, BgAudioSourceVolume, musicFadeSeconds);
}

void SoundManager::BgSoundOnOff() {
    // Starts the track with a fade of zero seconds and leaves out the reset to silence.
    startMusic(*BgAudioSource, BgAudioSourceVolume, 0);
}

void SoundManager::StopMainSelectionBgSound() {
    fadeOut(*BgAudioSource);
}

void SoundManager::OnVirEvuvBgSound() {
    BgAudioSourceVirEvuv->setMuted(isMusicOff());
    startMusic(*BgAudioSourceVirEvuv, BgVirEvuvVolume, musicFadeSeconds);
}

void SoundManager::StopVirEvuvBgSound() {
    fadeOut(*BgAudioSourceVirEvuv);
}

void SoundManager::OnZoravoDrushBgSound() {
    BgAudioSourceVuzuVaDodev->setMuted(isMusicOff());
    startMusic(*BgAudioSourceVuzuVaDodev, VuzuVaDodevVolume, musicFadeSeconds);
}

void SoundManager::StopVuzuVaDodevBgSound() {
    fadeOut(*BgAudioSourceVuzuVaDodev);
}

void SoundManager::AudioSoundOfOn() {
    setMuted(effectSources(*this), settings::getInt(shell::soundKey) != 0);
}

void SoundManager::AudioMusicOfOn() {
    setMuted({BgAudioSource, BgAudioSourceVirEvuv, BgAudioSourceVuzuVaDodev}, isMusicOff());
}

void SoundManager::MuteSound() {
    // The flag is kept as well as applied, because start() reads it to decide whether the
    // manager's own source begins muted.
    isSound = false;
    setMuted(ClickAudioSources, true);
}

void SoundManager::UnMuteSound() {
    isSound = true;
    setMuted(ClickAudioSources, false);
}

void SoundManager::BackgroundSoundOn() {
    setMuted(bgSounds, false);
}

void SoundManager::BackgroundSoundOf() {
    setMuted(bgSounds, true);
}

void SoundManager::BgSoundObjectSwitch(int buildIndux) {
    // Indices outside bgSounds are ignored, so a short list needs no special care from the caller.
    const auto setActive = [this](int index, bool active) {
        if (index >= 0 && index < std::ssize(bgSounds)) bgSounds[index]->object().setActive(active);
    };
    // The other track is switched off before the chosen one comes on: 1 turns 0 off and then 1 on,
    // and 0 does the reverse.
    setActive(buildIndux == 1 ? 0 : 1, false);
    setActive(buildIndux, true);
}

} // namespace fb
