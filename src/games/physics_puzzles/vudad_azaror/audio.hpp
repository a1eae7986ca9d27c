#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/input/handlers.hpp"

#include <string_view>
#include <vector>

namespace fb::vudad_azaror {

struct Sound {
    std::string name;
    AudioClip clip;
    float volume = 0.75f;
    float volumeVariance = 0.1f;
    float pitch = 1;
    float pitchVariance = 0.1f;
    bool loop = false;
    /// Takes part in the background fades.
    bool BgSound = false;
    Ref<AudioSource> source;
};

std::vector<Sound> soundList();

/// Plays the game's music and effects by name, for the rest of the run. An unknown name is ignored.
class VudadAzarorAudioManager : public Component {
public:
    static inline Ref<VudadAzarorAudioManager> instance;

    /// Starting one of the level's or the shop's tunes pauses the others.
    void Play(std::string_view sound);
    void PlayOneShot(std::string_view sound);
    void Pause(std::string_view sound);
    void BgSoundOn();
    void BgSoundof();

    std::vector<Sound> sounds;
    std::vector<Ref<AudioSource>> bgAudioSource;

private:
    void awake() override;
    /// Looks a sound up and gives its source a fresh volume and pitch.
    Sound* vary(std::string_view name);
    void fadeIn(AudioSource& source);
    void stopForeground();
};

// These do nothing without an audio manager.
void play(std::string_view sound);
void playOneShot(std::string_view sound);
void pause(std::string_view sound);

/// The loops that belong to a level template.
std::vector<std::string_view> ambienceOf(int levelNumber);
void pauseAllAmbience();

/// Sounds once for each upright drag of the scroll view on its object.
class ScrollViewSound : public Component, public DragHandler {
public:
    bool isScrolling = false;

private:
    void onBeginDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
};

} // namespace fb::vudad_azaror
