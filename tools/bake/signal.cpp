/*
 * Makes, loads and shapes sound as vectors of floats, and ends in 16-bit samples. A signal comes
 * from `oscillate`, `throughSox` or `readSignal`; the in-place functions then filter, fade or trim
 * it, and `mixInto` lays it over others. Glides run on a progress from 0 towards 1 that
 * `Sweep::at` turns into a value. Phase and filter memory last for one call, so a sound has to be
 * passed whole, not in blocks.
 */
#include "bake/signal.hpp"

#include "engine/assets/baked_files.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace fb::bake {

namespace {

using assets::sampleRate;

constexpr float pi = std::numbers::pi_v<float>;

float progressAt(std::size_t index, std::size_t count) {
    // `count` must not be zero. The last index stays short of 1: 4 samples give 0, 0.25, 0.5 and
    // 0.75.
    return static_cast<float>(index) / static_cast<float>(count);
}

float swingAt(Wobble wobble, std::size_t index) {
    return std::sin(2 * pi * wobble.hertz * progressAt(index, sampleRate));
}

/// What takes the corner off a step at the start of each period, `phase` and `step` being fractions of a period.
double stepSmoothing(double phase, double step) {
    // A saw jumps from 1 to -1 at the wrap. This nears 1 just before it and is -1 at it, so
    // subtracting it brings both sides to 0. One sample away it has faded out.
    if (phase < step) {
        const double t = phase / step;
        return 2 * t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + 2 * t + 1;
    }
    return 0;
}

/// What rounds a corner at the start of each period, where the slope turns by one for each sample.
double cornerSmoothing(double phase, double step) {
    // Peaks at 1/6 on the corner and is gone one sample to either side.
    if (phase < step) return std::pow(1 - phase / step, 3) / 6;
    if (phase > 1 - step) return std::pow(1 + (phase - 1) / step, 3) / 6;
    return 0;
}

double squareAt(double phase, double step) {
    // The rise at phase 0 runs against the saw's fall, hence the plus. Adding 0.5 moves the fall
    // at halfway to phase 0, where the same function can smooth it.
    return (phase < 0.5 ? 1 : -1) + stepSmoothing(phase, step) - stepSmoothing(std::fmod(phase + 0.5, 1), step);
}

/// From -1 at the start of a period up to 1 halfway; its slope turns by 8 a period at each corner.
double triangleAt(double phase, double step) {
    const double turn = 8 * step;
    return 1 - 4 * std::abs(phase - 0.5) +
           turn * (cornerSmoothing(phase, step) - cornerSmoothing(std::fmod(phase + 0.5, 1), step));
}

/// Where each wave begins: at a zero crossing, but for the square, which has none.
double startOf(Wave wave) {
    switch (wave) {
    case Wave::Saw: return 0.5;
    case Wave::Triangle:
    case Wave::Square: return 0.25;
    case Wave::Sine: break;
    }
    return 0;
}

} // namespace

float Sweep::at(float progress) const {
    // The glide is geometric: from 100 to 400, halfway is 200. Equal ends return early, which
    // keeps a sweep of 0 to 0 from dividing by zero.
    return from == to ? from : from * std::pow(to / from, progress);
}

std::size_t samplesIn(float seconds) {
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * sampleRate));
}

float fromDecibels(float decibels) {
    return std::pow(10.f, decibels / 20);
}

float peakOf(std::span<const float> signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal readSignal(const fs::path& rawFloats) {
    const std::string bytes = readFile(rawFloats);
    // The division drops an incomplete float at the end: 10 bytes give 2 samples.
    Signal signal(bytes.size() / sizeof(float));
    if (!signal.empty()) std::memcpy(signal.data(), bytes.data(), signal.size() * sizeof(float));
    return signal;
}

std::vector<std::int16_t> toSixteenBits(const Signal& signal) {
    std::vector<std::int16_t> samples;
    // Nothing is clamped, so samples must already lie within -1 to 1; those ends become -32767 and
    // 32767.
    for (const float sample : signal) samples.push_back(static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
    return samples;
}

Signal oscillate(Wave wave, Sweep hertz, std::size_t samples) {
    constexpr float level = 0.5f;
    Signal signal(samples);
    double phase = startOf(wave);
    for (std::size_t i = 0; i < samples; ++i) {
        // The phase adds up these steps, so a gliding pitch bends the wave without a jump.
        const double step = hertz.at(progressAt(i, samples)) / sampleRate;
        double value = 0;
        switch (wave) {
        case Wave::Sine: value = std::sin(2 * std::numbers::pi * phase); break;
        case Wave::Saw: value = 2 * phase - 1 - stepSmoothing(phase, step); break;
        case Wave::Square: value = squareAt(phase, step); break;
        case Wave::Triangle: value = triangleAt(phase, step); break;
        }
        signal[i] = static_cast<float>(value) * level;
        phase = std::fmod(phase + step, 1);
    }
    return signal;
}

Signal throughSox(const Signal& signal, const Words& effects) {
    const Scratch scratch;
    const std::string input = signal.empty() ? "-n" : scratch / "in.f32";
    if (!signal.empty())
        writeFile(input, {reinterpret_cast<const char*>(signal.data()), signal.size() * sizeof(float)});
    const std::string rate = std::to_string(sampleRate);
    // Raw files carry no header, so rate and channels are given before both. `-R` makes sox repeat
    // its random numbers, so equal input gives equal output.
    Words command{"sox", "-R", "-r", rate, "-c", "1", input, "-r", rate, "-c", "1", scratch / "out.f32"};
    command.insert(command.end(), effects.begin(), effects.end());
    run(command);
    return readSignal(scratch / "out.f32");
}

void scale(Signal& signal, float factor) {
    for (float& sample : signal) sample *= factor;
}

/// A state-variable filter, which, unlike those of sox, can move while it runs.
void applyFilter(Signal& signal, const Filter& filter, float resonance) {
    float bandState = 0;
    float lowState = 0;
    const auto gainAt = [&](std::size_t i) {
        // The tangent runs to infinity at half the sample rate; the cap holds the cutoff below
        // that.
        const float hertz = std::min(filter.hertz.at(progressAt(i, signal.size())), sampleRate * 0.45f);
        return std::tan(pi * hertz / sampleRate);
    };
    const float steadyGain = gainAt(0);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float gain = filter.hertz.from == filter.hertz.to ? steadyGain : gainAt(i);
        const float damping = 1 / resonance + gain;
        // Solves the feedback for this very sample, so the two integrators need no delay between
        // them. `resonance` must not be zero; a higher one damps less.
        const float high = (signal[i] - damping * bandState - lowState) / (1 + gain * damping);
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = band + gain * high;
        lowState = low + gain * band;
        switch (filter.kind) {
        case FilterKind::LowPass: signal[i] = low; break;
        case FilterKind::HighPass: signal[i] = high; break;
        case FilterKind::BandPass: signal[i] = band; break;
        }
    }
}

void applyTremolo(Signal& signal, Wobble tremolo) {
    // The gain swings between 1 and 1 - depth: a depth of 0.4 takes it down to 0.6 without a
    // boost.
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= 1 - tremolo.depth * (1 - swingAt(tremolo, i)) / 2;
}

Signal resampled(const Signal& signal, Sweep speed, Wobble vibrato) {
    Signal result;
    // Interpolation reads the next sample too, so fewer than two samples give an empty result.
    for (double position = 0; position + 1 < static_cast<double>(signal.size());) {
        const auto index = static_cast<std::size_t>(position);
        result.push_back(
            std::lerp(signal[index], signal[index + 1], static_cast<float>(position - std::floor(position))));
        // The sweep follows the place in the input, the vibrato the time in the output. The speed
        // must stay above zero for the loop to end.
        position += speed.at(progressAt(index, signal.size())) *
                    std::exp2(vibrato.depth * swingAt(vibrato, result.size()) / 12);
    }
    return result;
}

void fadeIn(Signal& signal, std::size_t samples) {
    // Divides by the full fade, so a signal shorter than it does not reach its full level.
    for (std::size_t i = 0; i < std::min(samples, signal.size()); ++i) signal[i] *= progressAt(i, samples);
}

void fadeOut(Signal& signal, std::size_t samples) {
    for (std::size_t i = 0; i < std::min(samples, signal.size()); ++i)
        signal[signal.size() - 1 - i] *= progressAt(i, samples);
}

void decayFrom(Signal& signal, std::size_t start) {
    constexpr float steepness = 2.5f;
    for (std::size_t i = start; i < signal.size(); ++i) {
        // The added 1 takes the last sample to a progress of 1 and so to silence; the exponential
        // alone would stop at about 0.08.
        const float progress = progressAt(i + 1 - start, signal.size() - start);
        signal[i] *= std::exp(-steepness * progress) * (1 - progress);
    }
}

void trimSilentTail(Signal& signal) {
    // Relative to the peak: for a peak of 0.5 the floor is about 0.0016. A signal of zeros is
    // removed whole.
    const float floor = peakOf(signal) * fromDecibels(-50);
    while (!signal.empty() && std::abs(signal.back()) <= floor) signal.pop_back();
}

void mixInto(Signal& mix, const Signal& layer, std::size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i) mix[start + i] += layer[i] * gain;
}

void centre(Signal& signal, bool loops) {
    constexpr float belowHearing = 20;
    constexpr float ringing = 0.05f;
    constexpr float flat = 0.7071f;
    const Filter highPass{FilterKind::HighPass, {belowHearing, belowHearing}};
    if (!loops) {
        signal.resize(signal.size() + samplesIn(ringing));
        applyFilter(signal, highPass, flat);
        return;
    }
    const std::size_t length = signal.size();
    // The round that is kept, after enough others to fill 0.2 s while the filter settles: a loop
    // of 0.15 s plays 3 rounds, one of 1 s plays 2. `length` must not be zero.
    const std::size_t rounds = 1 + samplesIn(ringing * 4) / length + 1;
    Signal played;
    for (std::size_t round = 0; round < rounds; ++round) played.insert(played.end(), signal.begin(), signal.end());
    applyFilter(played, highPass, flat);
    std::copy(played.end() - static_cast<std::ptrdiff_t>(length), played.end(), signal.begin());
}

Signal foldedIntoLoop(const Signal& signal, std::size_t length) {
    Signal loop(length);
    // A long tail may wrap more than once: with a length of 100, sample 230 lands on 30.
    for (std::size_t i = 0; i < signal.size(); ++i) loop[i % length] += signal[i];
    return loop;
}

} // namespace fb::bake
