/*
 * Keeps the voices of the run and moves them by the seconds given to advance, with or without a
 * device. A voice comes in through start and leaves in advance when it has run out, while a
 * stopped one stays, flagged, until updateDevice.
 */
#include "engine/audio/detail/mixer.hpp"

#include "engine/assets/baked_files.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/detail/device.hpp"
#include "engine/core/system.hpp"

#include <cmath>

namespace fb::audio {

// Defined here, where Device is complete, because the unique_ptr must be able to delete it.
Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::openDevice() {
    if (!device_) device_ = Device::open();
}

void Mixer::start(Voice voice) {
    if (!voice.clip) return;
    voice.id = ++lastId_;
    voices_.push_back(voice);
    if (voice.delay <= 0) (*clipStarted)(voice.clip, voice.gain() * masterVolume);
}

// The pointers lead into voices_, so they hold only until start, advance or updateDevice changes
// the vector.
std::vector<Voice*> Mixer::voicesOf(const AudioSource& source) {
    std::vector<Voice*> found;
    for (Voice& voice : voices_) {
        if (voice.source.get() == &source && !voice.stopped) found.push_back(&voice);
    }
    return found;
}

Voice* Mixer::clipVoiceOf(const AudioSource& source) {
    for (Voice* voice : voicesOf(source)) {
        if (!voice->oneShot) return voice;
    }
    return nullptr;
}

void Mixer::advance(double seconds) {
    if (held()) return;
    // These are copies, and their events are raised after the loop, because a handler that starts
    // a voice may move the contents of voices_.
    std::vector<Voice> begun;
    for (Voice& voice : voices_) {
        if (voice.stopped || voice.paused) continue;
        if (voice.delay > 0) {
            voice.delay -= seconds;
            if (voice.delay > core::timeTolerance) continue;
            voice.delay = 0;
            begun.push_back(voice);
        } else {
            voice.position += seconds * voice.speed();
            // A looping clip of 2 s that gets to 2.5 goes back to 0.5, so the removal below does
            // not take it.
            if (voice.loops()) voice.position = std::fmod(voice.position, voice.clip.length());
        }
    }
    std::erase_if(voices_, [](const Voice& voice) { return !voice.stopped && voice.position >= voice.clip.length(); });
    for (const Voice& voice : begun) (*clipStarted)(voice.clip, voice.gain() * masterVolume);
}

void Mixer::updateDevice() {
    if (device_) device_->mirror(voices_, masterVolume, held());
    // The device must see the flag first. A voice that merely vanished would be left to play to
    // its end.
    std::erase_if(voices_, [](const Voice& voice) { return voice.stopped; });
}

std::vector<float> Mixer::heard(std::size_t count) {
    std::vector<float> mix(count);
    for (const Voice& voice : voices_) {
        const float gain = voice.gain() * masterVolume / INT16_MAX;
        if (held() || !voice.sounding() || gain <= 0) continue;
        auto& samples = analysed_[voice.clip.name()];
        if (samples.empty()) samples = voice.clip.decode();

        const std::size_t channels = voice.clip.channels();
        for (std::size_t i = 0; i < count; ++i) {
            const double frame = voice.position * assets::sampleRate + static_cast<double>(i) * voice.speed();
            // Frame 100.6 of a stereo clip gives index 200, the left sample of frame 100.
            const std::size_t index = static_cast<std::size_t>(frame) * channels;
            if (index < samples.size() || voice.loops()) mix[i] += gain * samples[index % samples.size()];
        }
    }
    return mix;
}

} // namespace fb::audio
