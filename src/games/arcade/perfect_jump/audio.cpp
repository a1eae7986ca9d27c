/*
 * Plays music and single effects from one shared AudioManager; either kind is skipped unless the
 * shell's setting for it is 0, and a second manager destroys its object.
 */
#include "games/arcade/perfect_jump/audio.hpp"

#include "shell/flow/game_manager.hpp"

namespace fb::perfect_jump {

void AudioManager::awake() {
    if (Instance) return object().destroy();
    Instance = this;
}

void AudioManager::PlayMusic(AudioClip clip) {
    if (GameManager::Instance->Music != 0) return;
    if (!musicSource->setClip(clip).isPlaying()) musicSource->play();
}

void AudioManager::PlayEffects(AudioClip clip) {
    if (GameManager::Instance->Sound == 0) efxSource->playOneShot(clip);
}

} // namespace fb::perfect_jump
