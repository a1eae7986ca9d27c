#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"

namespace fb::perfect_jump {

/// The game's own music and effects, which follow the shell's settings.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> Instance;

    void PlayMusic(AudioClip clip);
    void PlayEffects(AudioClip clip);
    void StopMusic() { musicSource->stop(); }
    void click() { PlayEffects(buttonClick); }

    Ref<AudioSource> efxSource;
    Ref<AudioSource> musicSource;
    AudioClip menuMusic = "perfect_jump/menu_music";
    AudioClip gameMusic = "perfect_jump/game_music";
    AudioClip buttonClick = "perfect_jump/click";
    AudioClip hit = "perfect_jump/hit";
    AudioClip gameOver = "perfect_jump/game_over";
    AudioClip perfect = "perfect_jump/perfect";

private:
    void awake() override;
    void start() override { PlayMusic(menuMusic); }
};

/// The clicks of a music button and an effects button.
class AudioButton : public Component {
public:
    void MusicButtonClicked() { AudioManager::Instance->click(); }
    void EfxButtonClicked() { AudioManager::Instance->click(); }
};

} // namespace fb::perfect_jump
