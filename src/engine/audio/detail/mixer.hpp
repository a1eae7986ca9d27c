#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/per_run.hpp"

#include <algorithm>
#include <map>
#include <memory>

namespace fb::audio {

class Device;

/// One playing of one clip.
struct Voice {
    AudioClip clip;
    /// Empty for a sound that was started without one.
    Ref<AudioSource> source;
    bool oneShot = false;
    float volume = 1;
    float pitch = 1;
    double delay = 0;

    std::uint64_t id = 0;
    /// Seconds into the clip.
    double position = 0;
    bool paused = false;
    /// Stands until the device has been told.
    bool stopped = false;

    float gain() const { return !source ? volume : source->muted() ? 0 : volume * source->volume(); }
    float speed() const { return std::max(0.f, source ? source->pitch() : pitch); }
    bool loops() const { return source && !oneShot && source->loop(); }
    bool sounding() const { return !stopped && !paused && delay <= 0 && speed() > 0; }
};

/// Keeps every voice of the run and moves them on. A device, if there is one, only mirrors them.
class Mixer {
public:
    Mixer();
    ~Mixer();

    void openDevice();
    void start(Voice voice);
    std::vector<Voice*> voicesOf(const AudioSource& source);
    Voice* clipVoiceOf(const AudioSource& source);

    void advance(double seconds);
    void updateDevice();
    /// The left channel of the next `count` samples.
    std::vector<float> heard(std::size_t count);

    float masterVolume = 1;
    bool paused = false;
    bool suspended = false;

private:
    bool held() const { return paused || suspended; }

    std::vector<Voice> voices_;
    std::uint64_t lastId_ = 0;
    std::map<std::string, std::vector<std::int16_t>> analysed_;
    std::unique_ptr<Device> device_;
};

inline PerRun<Mixer> mixer;

} // namespace fb::audio
