/*
 * Holds the game's effect clips and the component that plays them. Callers pass playSound a
 * pointer to a clip member, which is looked up in the living manager's set and sent to its
 * interface source, so they need no reference to the manager.
 */
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/core.hpp"

namespace fb::vuzu_va_dodev {

// Each default is the clip's asset path. A new effect needs only a member here, since playSound
// can reach any of them.
struct GameSoundSFXs {
    AudioClip PanelInSound = "vuzu_va_dodev/panel_in";
    AudioClip PanelOutSound = "vuzu_va_dodev/panel_out";
    AudioClip CoinUnlocked = "vuzu_va_dodev/coins_launched";
    AudioClip RewardUnlocked = "vuzu_va_dodev/reward";
    AudioClip coinSound = "vuzu_va_dodev/coin";
    AudioClip scoreCountSound = "vuzu_va_dodev/coin_landed";
    AudioClip selectSound = "vuzu_va_dodev/select";
    AudioClip errorSound = "vuzu_va_dodev/error";
    AudioClip confettiSound = "vuzu_va_dodev/confetti";
    AudioClip TutorialScreenAppear = "vuzu_va_dodev/tutorial";
    AudioClip enemyHitSfx = "vuzu_va_dodev/hit";
    AudioClip enemyDieSound = "vuzu_va_dodev/squeal";
    AudioClip winSfx = "vuzu_va_dodev/win";
    AudioClip evilLaughSfx = "vuzu_va_dodev/laugh";
    AudioClip looseSfx = "vuzu_va_dodev/lose";
    AudioClip buttonClickSfx = "vuzu_va_dodev/click";
    AudioClip characterShown = "vuzu_va_dodev/new_skin";
    AudioClip hintShownSound = "vuzu_va_dodev/hint";
    AudioClip multiplierMeterTickSound = "vuzu_va_dodev/tick";
    AudioClip increaseProgressSound = "vuzu_va_dodev/progress";
};

/// Plays the game's effects, and switches its music, which is on a source of the shell. It lasts for the whole run.
class DrawSoundManager : public Component {
public:
    // Filled in awake. The helpers below use it without a test, so they must not be called before
    // then.
    static inline Ref<DrawSoundManager> instance;

    void PlaySFX_UI(const AudioClip& clip, float volume = 1);
    void PlayTextAudio(const AudioClip& clip, float volume = 1);
    void StopSoundFxSource();

    void BgSoundUnMute();
    void BgSoundMute();
    // Fades out before stopping, where BgSoundMute has the shell stop the music directly.
    void StopMusic();
    /// Activates the music source if the remote settings allow music, and otherwise deactivates it.
    void SoundOnOnBackButtonFun();
    void SoundofOnBackButtonFun();

    // Separate from SFX_Source so that StopSoundFxSource can cut these clips alone; the sound
    // toggle mutes both.
    Ref<AudioSource> SFX_UI_Source;
    Ref<AudioSource> SFX_Source;
    GameSoundSFXs gameSoundSFX;
    // Seconds that the fade in StopMusic lasts.
    float musicTransitionTime = 1;

private:
    void awake() override;
    void setEffectsOn(bool on);
};

using Sfx = GameSoundSFXs;

inline const Sfx& sounds() {
    return DrawSoundManager::instance->gameSoundSFX;
}

// The member is resolved at the call: &Sfx::errorSound picks that clip from the manager's own
// gameSoundSFX, including any change made to it there.
inline void playSound(AudioClip Sfx::* clip, float volume = 1) {
    DrawSoundManager::instance->PlaySFX_UI(sounds().*clip, volume);
}

} // namespace fb::vuzu_va_dodev
