#pragma once

#include "engine/assets/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "shell/forward.hpp"

namespace fb::vir_evuv {

struct GameSoundSFX {
    AudioClip buttonClickSound;
    AudioClip toggleBtnSound;
    AudioClip failSound;
    AudioClip winSound;
    AudioClip confettiSound;
    AudioClip slowWooshSound;
    AudioClip skullSound;
    AudioClip hardProgressionBarFill;
    AudioClip timerTicSound;
    std::vector<AudioClip> punchWords;
};

/// The game's effects, and its music, which plays on a source of the shell's so that it can fade out after the scene.
class VirevuvSoundManager : public Component {
public:
    static inline Ref<VirevuvSoundManager> instance;

    /// These three keep quiet while sound is off.
    void PlaySFX_UI(const AudioClip& clip, float volume);
    void PlayTextAudio(const AudioClip& clip, float volume);
    void PlaySFX_EmojiLaugh(float volume);
    void OnLineDrawingStart(bool isDrawing);
    void StopSoundFxSource();

    void ChangeMusicWithTransition(const AudioClip& clip);
    void StopMusic();
    void OnMusicMute(bool on);
    void OnSoundMute(bool on);

    AudioClip mainMenuMusicClip;
    AudioClip gameplayMusicClip;
    Ref<AudioSource> lineDrawingSource;
    Ref<AudioSource> SFX_Source;
    Ref<AudioSource> SFX_UI_Source;
    float musicMaxVolume = 0.5f;
    float soundsMaxVolume = 1;
    float musicTransitionTime = 1;
    GameSoundSFX gameSoundSFX;

private:
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onSceneLoaded(const std::string& scene);
    void fadeInMusic(const AudioClip& clip);
};

/// Does nothing without a sound manager.
void playEffect(AudioClip GameSoundSFX::* clip, float volume = 1);
inline void playClick() {
    playEffect(&GameSoundSFX::buttonClickSound);
}
void playLightHaptic();

} // namespace fb::vir_evuv
