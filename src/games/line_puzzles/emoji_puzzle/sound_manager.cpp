/*
 * Plays the puzzle's effects through seven sources of its own and switches between two music
 * tracks that the scene builder supplies. An effect passes two gates: play drops it while
 * AppConstants->isSound is true, and update sets the mute of the sources from a stored flag. Awake
 * must have created the sources before an effect is played or stopped.
 */
#include "games/line_puzzles/emoji_puzzle/sound_manager.hpp"

#include "engine/settings/settings.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/util/helpers.hpp"
#include "tuning/app_constants.hpp"

namespace fb::emoji_puzzle {
namespace {

constexpr const char* effectsMutedKey = "soundSfx";
constexpr const char* musicMutedKey = "soundBgSfx";

// Zero stays 0 and any other stored number, such as 5 or -1, becomes 1.
void storeBack(const char* key) {
    settings::setInt(key, settings::getInt(key) == 0 ? 0 : 1);
}

} // namespace

void EmojiPuzzleSoundManager::awake() {
    if (Instance) object().destroy();
    if (!Instance) Instance = *this;
    for (Ref<AudioSource>* source : effectSources()) *source = addAudioSource(object());
}

void EmojiPuzzleSoundManager::update() {
    const bool muted = settings::getInt(effectsMutedKey) != 0;
    for (Ref<AudioSource>* source : effectSources()) (*source)->setMuted(muted);
}

// Returns the addresses of the fields rather than copies, because awake fills the references
// through them.
std::array<Ref<AudioSource>*, 7> EmojiPuzzleSoundManager::effectSources() {
    return {&ButtonClikcAudioSource,
            &PanalOpenCloseAudioSource,
            &BrushPicAudioSource,
            &PlayWithClipCelebrationAudioSource,
            &PlayWithClipVoiceOverAudioSource,
            &LvlComplateOrLoseAudioSource,
            &PlayWithClipAudiSource};
}

void EmojiPuzzleSoundManager::play(Ref<AudioSource> source, const AudioClip& clip, float delay) {
    if (!AppConstants->isSound) Utilities::PlaySFX(source, clip, GameManager::Instance->SfxSoundLevel, delay, false);
}

void EmojiPuzzleSoundManager::stopAllSound() {
    for (Ref<AudioSource>* source : effectSources()) (*source)->stop();
}

void EmojiPuzzleSoundManager::BackgroundSoundOn() {
    for (const Ref<AudioSource>& track : bgSounds) track->setMuted(false);
}

void EmojiPuzzleSoundManager::BackgroundSoundOf() {
    for (const Ref<AudioSource>& track : bgSounds) track->setMuted(true);
}

// The index must be 0 or 1: 1 turns track 0 off and track 1 on, 0 does the reverse. With two
// tracks, index 2 makes at throw std::out_of_range after track 1 is already off.
void EmojiPuzzleSoundManager::BgSoundObjectSwitch(int index) {
    bgSounds.at(index == 1 ? 0 : 1)->object().setActive(false);
    bgSounds.at(index)->object().setActive(true);
}

void EmojiPuzzleSoundManager::MuteUnMuteSound() const {
    storeBack(effectsMutedKey);
}

void EmojiPuzzleSoundManager::MuteUnMuteBg() const {
    storeBack(musicMutedKey);
}

} // namespace fb::emoji_puzzle
