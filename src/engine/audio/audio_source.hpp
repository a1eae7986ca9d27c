#pragma once

#include "engine/assets/audio_clip.hpp"
#include "engine/core/component.hpp"

#include <optional>

namespace fb {

struct AudioOptions {
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool muted = false;
    /// Starts the clip each time that the source is enabled.
    bool playOnEnable = false;
};

/// Plays one clip at a time, and any number of one-shots over it. Volume, pitch and muting apply to all of them at
/// once. Sound ignores the time scale. It stops when the source is disabled, and an inactive source stays silent.
///
///     auto& motor = addAudioSource(spinner, {.clip = "spinner/whirr", .loop = true, .playOnEnable = true});
///     motor.setPitch(1.4f);
class AudioSource : public Component {
public:
    explicit AudioSource(AudioOptions options = {}) : options_(options) {}

    const AudioClip& clip() const { return options_.clip; }
    /// A different clip stops the one that is playing.
    AudioSource& setClip(AudioClip clip);
    float volume() const { return options_.volume; }
    /// From 0 to 1.
    AudioSource& setVolume(float volume);
    float pitch() const { return options_.pitch; }
    /// The playing speed. At 0 or less the sound stands still.
    AudioSource& setPitch(float pitch);
    bool loop() const { return options_.loop; }
    AudioSource& setLoop(bool loop);
    bool muted() const { return options_.muted; }
    AudioSource& setMuted(bool muted);
    AudioSource& setPlayOnEnable(bool play);

    /// Starts the clip from its beginning, in place of what it was playing, or carries on after `pause`.
    void play();
    void play(AudioClip clip) { setClip(clip).play(); }
    void playDelayed(float delay);
    void playOneShot(AudioClip clip, float volumeScale = 1);
    /// These three include the one-shots.
    void stop();
    void pause();
    void resume();

    /// Also while it is muted, waits out a delay or plays only a one-shot, but not after `pause`.
    bool isPlaying() const;
    /// Seconds into the clip.
    float time() const;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void stopClip();

    AudioOptions options_;
    bool woken_ = false;
    /// The delay of a `play` that came while the source was still being wired.
    std::optional<float> earlyPlay_;
};

AudioSource& addAudioSource(Object& object, AudioOptions options = {});

} // namespace fb
