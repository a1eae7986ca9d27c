/*
 * Turns a source's settings and calls into voices in the mixer. Voices read volume, pitch, loop
 * and muting from their source whenever they are asked, so most setters only store a value, while
 * stopping and pausing set flags on the voices. A clip started before the source has woken is kept
 * as a delay in earlyPlay_, and onEnable carries it out.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/detail/mixer.hpp"
#include "engine/core/object.hpp"

#include <algorithm>

namespace fb {

using audio::mixer;
using audio::Voice;

AudioSource& AudioSource::setClip(AudioClip clip) {
    if (clip != options_.clip) stopClip();
    options_.clip = clip;
    return *this;
}

AudioSource& AudioSource::setVolume(float volume) {
    options_.volume = std::clamp(volume, 0.f, 1.f);
    return *this;
}

AudioSource& AudioSource::setPitch(float pitch) {
    options_.pitch = pitch;
    return *this;
}

AudioSource& AudioSource::setLoop(bool loop) {
    options_.loop = loop;
    return *this;
}

AudioSource& AudioSource::setMuted(bool muted) {
    options_.muted = muted;
    return *this;
}

AudioSource& AudioSource::setPlayOnEnable(bool play) {
    options_.playOnEnable = play;
    return *this;
}

void AudioSource::play() {
    const Voice* voice = mixer->clipVoiceOf(*this);
    // A paused clip goes on from its place, and resume frees the paused one-shots with it.
    // Otherwise the clip starts over.
    if (voice && voice->paused) {
        resume();
    } else {
        playDelayed(0);
    }
}

void AudioSource::playDelayed(float delay) {
    // The old voice is flagged first, so clipVoiceOf skips it and finds the new one.
    stopClip();
    if (isLive()) {
        mixer->start({.clip = clip(), .source = this, .delay = delay});
    } else if (!woken_ && object().isActive()) {
        earlyPlay_ = delay;
    }
}

void AudioSource::playOneShot(AudioClip clip, float volumeScale) {
    // A one-shot is not put off as a clip is: its voice starts now, and awake stops it if the
    // source turns out to be disabled or inactive.
    const bool aboutToWake = !woken_ && enabled() && object().isActive();
    if (isLive() || aboutToWake) mixer->start({.clip = clip, .source = this, .oneShot = true, .volume = volumeScale});
}

void AudioSource::stop() {
    earlyPlay_.reset();
    for (Voice* voice : mixer->voicesOf(*this)) voice->stopped = true;
}

void AudioSource::stopClip() {
    if (Voice* voice = mixer->clipVoiceOf(*this)) voice->stopped = true;
}

void AudioSource::pause() {
    for (Voice* voice : mixer->voicesOf(*this)) voice->paused = true;
}

void AudioSource::resume() {
    for (Voice* voice : mixer->voicesOf(*this)) voice->paused = false;
}

bool AudioSource::isPlaying() const {
    return earlyPlay_ || std::ranges::any_of(mixer->voicesOf(*this), [](const Voice* voice) { return !voice->paused; });
}

float AudioSource::time() const {
    const Voice* voice = mixer->clipVoiceOf(*this);
    return voice ? static_cast<float>(voice->position) : 0;
}

void AudioSource::awake() {
    woken_ = true;
    if (!enabled() || !object().isActive()) stop();
}

void AudioSource::onEnable() {
    // Taken out before use, so that enabling the source again does not repeat it. An early delay
    // of 0.5 wins over playOnEnable: the clip starts once, after 0.5 s.
    const std::optional<float> early = std::exchange(earlyPlay_, std::nullopt);
    if (early || options_.playOnEnable) playDelayed(early.value_or(0));
}

void AudioSource::onDisable() {
    stop();
}

AudioSource& addAudioSource(Object& object, AudioOptions options) {
    return object.add<AudioSource>(options);
}

} // namespace fb
