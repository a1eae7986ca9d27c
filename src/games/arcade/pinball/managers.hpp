/*
 * Declares the score keeper and the sound player that the pinball table shares through static
 * instances. Scoring raises and saves the record as it goes, while the sound player keeps a count
 * of running copies inside each sound, so sounds are passed by reference.
 */
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"

namespace fb::pinball {

inline constexpr const char* highScoreKey = "HIGHSCORE";

class PinBallScoreManager : public Component {
public:
    static inline Ref<PinBallScoreManager> Instance;

    void Reset();
    void AddScore(int amount);
    void UpdateHighScore(int score);

    int Score = 0;
    int HighScore = 0;
    // Describes the latest AddScore, and Reset clears it; the game over panel reads it to decide
    // on a celebration.
    bool HasNewHighScore = false;
    Ref<Animator> scoreAnimator;

private:
    void awake() override;
    void start() override { Reset(); }
};

struct Sound {
    AudioClip clip;
    // Copies still counted as playing; it sets the volume of the next one, so a second copy plays
    // at 1/2 and a third at 1/3.
    int simultaneousPlayCount = 0;
};

/// The table's effects. Each further copy of a sound that is still playing is quieter.
class PinBallSoundManager : public Component {
public:
    static inline Ref<PinBallSoundManager> Instance;

    /// The sound is one of this manager's own.
    void PlaySound(Sound& sound, bool autoScaleVolume = true, float maxVolumeScale = 1);
    void PlayMusic(const Sound& music, bool loop = true);
    void PauseMusic() { audioSource->pause(); }
    void ResumeMusic() { audioSource->resume(); }
    void Stop() { audioSource->stop(); }
    static bool IsMuted();
    static bool IsMusicOff();

    // Further requests for the same sound are dropped while this many copies are counted.
    int maxSimultaneousSounds = 7;
    Sound clickButton{"pinball/click"};
    Sound flipping{"pinball/flip"};
    Sound hitGold{"pinball/gold"};
    Sound eploring{"pinball/explode"};
    Sound gameOver{"pinball/game_over"};
    Sound tick{"pinball/tick"};
    Sound rewarded{"pinball/reward"};
    Ref<AudioSource> audioSource;

private:
    void awake() override;
};

} // namespace fb::pinball
