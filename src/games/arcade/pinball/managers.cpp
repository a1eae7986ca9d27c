/*
 * Counts the points and the saved record, and plays the table's sounds with a limit on overlapping
 * copies. Each manager is reached through its static Instance, which it claims in awake.
 */
#include "games/arcade/pinball/managers.hpp"

#include "engine/settings/settings.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::pinball {
namespace {

/// The share of its length for which a clip counts as playing.
constexpr float loudShare = 0.7f;

// The first manager to wake keeps the place; a later one destroys its whole object, not just the
// component.
template <class Manager>
void claim(Ref<Manager>& instance, Manager& candidate) {
    if (instance) {
        candidate.object().destroy();
    } else {
        instance = candidate;
    }
}

} // namespace

void PinBallScoreManager::awake() {
    claim(Instance, *this);
}

void PinBallScoreManager::Reset() {
    Score = 0;
    HighScore = settings::getCount(highScoreKey);
    HasNewHighScore = false;
}

void PinBallScoreManager::AddScore(int amount) {
    Score += amount;
    scoreAnimator->play("NewScore");
    // Must be worked out before UpdateHighScore raises the record. With a record of 10, the 11th
    // point gives 11 > 10 and moves the record to 11, and the next gives 12 > 11, so the flag
    // stays true for the rest of the round.
    HasNewHighScore = Score > HighScore;
    UpdateHighScore(Score);
}

void PinBallScoreManager::UpdateHighScore(int score) {
    if (score <= HighScore) return;
    HighScore = score;
    settings::setInt(highScoreKey, score);
}

void PinBallSoundManager::awake() {
    claim(Instance, *this);
}

void PinBallSoundManager::PlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
    if (GameManager::Instance->Sound != 0 || sound.simultaneousPlayCount >= maxSimultaneousSounds) return;
    const int copies = ++sound.simultaneousPlayCount;
    audioSource->playOneShot(sound.clip, autoScaleVolume ? maxVolumeScale / copies : maxVolumeScale);
    // A one second clip gives its place back after 0.7 seconds. The callback keeps a reference, so
    // the sound must outlive that wait.
    after(loudShare * sound.clip.length(), [&sound] { --sound.simultaneousPlayCount; });
}

void PinBallSoundManager::PlayMusic(const Sound& music, bool loop) {
    if (GameManager::Instance->Music == 0) audioSource->setLoop(loop).play(music.clip);
}

bool PinBallSoundManager::IsMuted() {
    return settings::getInt("MutePreference") == 1;
}

bool PinBallSoundManager::IsMusicOff() {
    // The fallback of 1 means that music counts as on until a choice has been stored.
    return settings::getInt("MusicPreference", 1) == 0;
}

} // namespace fb::pinball
