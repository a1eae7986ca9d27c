/*
 * Hands sound calls on to the run's mixer and works out a spectrum from what the mixer plays. In
 * each frame beginFrame moves the voices on, and endFrame passes their state to the device and
 * lets go of the stopped ones.
 */
#include "engine/audio/audio.hpp"

#include "engine/audio/detail/mixer.hpp"
#include "engine/audio/system.hpp"

#include <bit>
#include <complex>
#include <numbers>
#include <stdexcept>

namespace fb::audio {

namespace {

using Wave = std::vector<std::complex<float>>;

// Splits the wave into its even and odd samples, transforms each half and joins the two, down to
// single samples. The length must be a power of two, which spectrum makes sure of.
Wave fourierTransform(const Wave& wave) {
    if (wave.size() == 1) return wave;
    const std::size_t half = wave.size() / 2;
    Wave even(half);
    Wave odd(half);
    for (std::size_t i = 0; i < half; ++i) {
        even[i] = wave[2 * i];
        odd[i] = wave[2 * i + 1];
    }
    even = fourierTransform(even);
    odd = fourierTransform(odd);

    Wave result(wave.size());
    for (std::size_t i = 0; i < half; ++i) {
        const auto turned = odd[i] * std::polar(1.f, -std::numbers::pi_v<float> * i / half);
        result[i] = even[i] + turned;
        result[i + half] = even[i] - turned;
    }
    return result;
}

} // namespace

void play(AudioClip clip, float volume, float pitch) {
    // A voice without a source at speed 0 would stand at position 0 for good, and Mixer::advance
    // would not remove it.
    if (pitch > 0) mixer->start({.clip = clip, .oneShot = true, .volume = volume, .pitch = pitch});
}

float masterVolume() {
    return mixer->masterVolume;
}

void setMasterVolume(float volume) {
    mixer->masterVolume = std::clamp(volume, 0.f, 1.f);
}

bool paused() {
    return mixer->paused;
}

void setPaused(bool paused) {
    mixer->paused = paused;
}

std::vector<float> spectrum(int bins) {
    if (bins <= 0 || !std::has_single_bit(static_cast<unsigned>(bins))) {
        throw std::invalid_argument("The size of a spectrum must be a power of two");
    }
    const std::vector<float> heard = mixer->heard(2 * static_cast<std::size_t>(bins));
    const Wave transformed = fourierTransform({heard.begin(), heard.end()});
    std::vector<float> strengths(bins);
    // For real input the upper half only mirrors the lower one. With 512 bins, a full-scale tone
    // over 1,024 samples adds up to about 512 in its bin, so dividing gives 1.
    for (int bin = 0; bin < bins; ++bin) strengths[bin] = std::abs(transformed[bin]) / static_cast<float>(bins);
    return strengths;
}

void openDevice() {
    mixer->openDevice();
}

void beginFrame(double realSeconds) {
    mixer->advance(realSeconds);
}

void endFrame() {
    mixer->updateDevice();
}

void setSuspended(bool suspended) {
    mixer->suspended = suspended;
    mixer->updateDevice();
}

} // namespace fb::audio
