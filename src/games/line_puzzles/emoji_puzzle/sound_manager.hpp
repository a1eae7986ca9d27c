#pragma once

#include "engine/audio/audio_source.hpp"

#include <array>

namespace fb::emoji_puzzle {

/// The scene's effects and music. Besides the shell's setting, a stored flag of its own mutes the effects.
class EmojiPuzzleSoundManager : public Component {
public:
    static inline Ref<EmojiPuzzleSoundManager> Instance;

    void PlayButtonClickSound() { play(ButtonClikcAudioSource, buttonClickSound); }
    /// These four start at once, whatever the delay.
    void playWithClip(AudioClip clip, float /*delay*/ = 0) { play(PlayWithClipAudiSource, clip); }
    void PlayWithClipCelebration(AudioClip clip) { play(PlayWithClipCelebrationAudioSource, clip); }
    void PlayWithClipVoiceOver(AudioClip clip, float /*delay*/) { play(PlayWithClipVoiceOverAudioSource, clip); }
    void PlayWithClipLvlWinOrLose(AudioClip clip, float /*delay*/) { play(LvlComplateOrLoseAudioSource, clip); }
    void PlayLevelWinSound(float delay) { play(LvlComplateOrLoseAudioSource, LvlComplete, delay); }
    void PlaylevelFailedSound(float delay) { play(LvlComplateOrLoseAudioSource, LvlLose, delay); }
    void PlaySuccess(float delay) { play(PlayWithClipAudiSource, success, delay); }
    void PlayFailed(float delay) { play(PlayWithClipAudiSource, fail, delay); }
    void PlaySwipSound() { play(PlayWithClipCelebrationAudioSource, SwipeClip); }
    void stopTimersound() { LvlComplateOrLoseAudioSource->stop(); }
    void stopAllSound();

    void BackgroundSoundOn();
    void BackgroundSoundOf();
    void BgSoundObjectSwitch(int index);
    /// These two store their flag back as 0 or 1; they do not toggle it.
    void MuteUnMuteSound() const;
    void MuteUnMuteBg() const;

    std::vector<Ref<AudioSource>> bgSounds;
    std::vector<AudioClip> emojisSound;
    AudioClip buttonClickSound;
    AudioClip LvlComplete;
    AudioClip LvlLose;
    AudioClip success;
    AudioClip fail;
    AudioClip SwipeClip;

private:
    void awake() override;
    void update() override;
    static void play(Ref<AudioSource> source, const AudioClip& clip, float delay = 0);
    std::array<Ref<AudioSource>*, 7> effectSources();

    Ref<AudioSource> ButtonClikcAudioSource;
    Ref<AudioSource> PanalOpenCloseAudioSource;
    Ref<AudioSource> BrushPicAudioSource;
    Ref<AudioSource> PlayWithClipCelebrationAudioSource;
    Ref<AudioSource> PlayWithClipVoiceOverAudioSource;
    Ref<AudioSource> LvlComplateOrLoseAudioSource;
    Ref<AudioSource> PlayWithClipAudiSource;
};

} // namespace fb::emoji_puzzle
