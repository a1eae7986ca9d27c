#pragma once

#include "engine/audio/audio_source.hpp"

namespace fb::zorb {

/// The mode's music and its three effects. Waking it switches the mode's own settings back on.
class ZorbSoundsManager : public Component {
public:
    static inline Ref<ZorbSoundsManager> instance;

    /// Never restarts a source. The click also vibrates.
    void PLAY_MY_SOUND(Ref<AudioSource> source);
    void STOP_MY_SOUND(Ref<AudioSource> source) { source->stop(); }

    void play_music_bg();
    void changeBg_Music(AudioClip clip);
    /// Starts the mode's own music, whatever the setting.
    void applyBgSoundTest() { BG_Sound->play(BG_Sound_Clip); }
    /// Dips the music.
    void fadeInTheBgMusic();
    /// Brings the music back to its normal volume.
    void fadeOutTheBgMusic();
    /// The music plays on, unheard.
    void stopTheBgMusic();

    Ref<AudioSource> BG_Sound;
    AudioClip BG_Sound_Clip;
    float music_volume = 0.5f;
    Ref<AudioSource> clickSound;
    Ref<AudioSource> lineSound;
    Ref<AudioSource> completionSound;

private:
    void awake() override;
    void glideTo(float volume, float duration);
};

/// The answer of every button of the mode.
void playClick();

} // namespace fb::zorb
