/*
 * Measures a clip: its loudness and true peak through libebur128, and its low-frequency share,
 * offset, flat stretches and longest hush directly from the samples. Signals arrive interleaved
 * and are split by channel where each channel must be judged alone. A full measurement runs the
 * meter and the filters; after a plain change of gain, the second entry point shifts the decibel
 * figures instead and takes only the level-dependent ones afresh.
 */
#include "bake/measure.hpp"

#include "engine/assets/baked_files.hpp"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace fb::bake {

namespace {

using assets::sampleRate;

constexpr float frameSeconds = 0.01f;
constexpr float hushDecibels = -60;
constexpr float lowHertz = 40;
/// An offset smaller than this is no step a speaker makes audible.
constexpr float flatLevel = 0.01f;
/// A frame whose swing is this small beside its offset is the offset, not sound.
constexpr float flatStillness = 0.1f;
constexpr float momentaryWindow = 0.4f;

// For amplitudes, hence 20 and not 10. Zero becomes minus infinity, which callers can tell by
// `isfinite`.
float decibelsOf(double value) {
    return value > 0 ? static_cast<float>(20 * std::log10(value)) : -std::numeric_limits<float>::infinity();
}

std::vector<Signal> channelsOf(const Signal& signal, int channels) {
    const auto count = static_cast<std::size_t>(channels);
    std::vector<Signal> split(count, Signal(signal.size() / count));
    // In stereo, sample 5 is frame 2 of channel 1.
    for (std::size_t i = 0; i < signal.size(); ++i) split[i % count][i / count] = signal[i];
    return split;
}

/// What a meter hears: an effect is followed by silence, so that its last 400 ms are heard whole; a loop plays on.
Signal asPlayed(const Signal& signal, int channels, bool loops) {
    const std::size_t tail = samplesIn(momentaryWindow) * static_cast<std::size_t>(channels);
    Signal played = signal;
    // An empty loop takes this way too, since repeating nothing would never reach the length that
    // the loop below waits for.
    if (!loops || signal.empty()) {
        played.resize(signal.size() + tail);
        return played;
    }
    while (played.size() < signal.size() + tail) played.insert(played.end(), signal.begin(), signal.end());
    // Whole repeats only, so the seam is heard as it plays: a 0.15 s loop is laid down four times
    // to cover 0.55 s.
    return played;
}

struct Loudness {
    float loudest = 0;
    float integrated = 0;
    float truePeak = 0;
};

/// The gated loudness is read before the silence that follows an effect, unless the effect is too short for the gate.
Loudness meter(const Signal& played, std::size_t heard, int channels) {
    const auto count = static_cast<unsigned>(channels);
    // The library's destroy function wants the address of the pointer, so a small wrapper stands
    // in as the deleter.
    const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> state(
        ebur128_init(count, sampleRate, EBUR128_MODE_M | EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
        [](ebur128_state* gone) { ebur128_destroy(&gone); });
    if (!state) fail("the loudness meter cannot start");

    // Short clips are read every 10 ms, so that a click's loudest 400 ms is found wherever it starts; long ones at the
    // standard's pace.
    constexpr float longClip = 5;
    // `heard` and the hop count frames, not samples, which is why the pointer below is advanced by
    // `start * count`.
    const std::size_t hop = samplesIn(heard > samplesIn(longClip) ? 0.1f : frameSeconds);
    double loudest = -HUGE_VAL;
    const auto feed = [&](std::size_t from, std::size_t to) {
        for (std::size_t start = from; start < to; start += hop) {
            ebur128_add_frames_float(state.get(), played.data() + start * count, std::min(hop, to - start));
            double momentary = -HUGE_VAL;
            ebur128_loudness_momentary(state.get(), &momentary);
            loudest = std::max(loudest, momentary);
        }
    };
    double integrated = -HUGE_VAL;
    feed(0, heard);
    ebur128_loudness_global(state.get(), &integrated);
    feed(heard, played.size() / count);
    // Gating works on whole blocks of 400 ms. A shorter effect has none until its tail has been
    // fed, so it is read again here; a silent one stays at minus infinity.
    if (!std::isfinite(integrated)) ebur128_loudness_global(state.get(), &integrated);

    // Read after the tail, so for a loop it includes peaks that arise at the seam.
    double peak = 0;
    for (unsigned channel = 0; channel < count; ++channel) {
        double channelPeak = 0;
        ebur128_true_peak(state.get(), channel, &channelPeak);
        peak = std::max(peak, channelPeak);
    }
    return {static_cast<float>(loudest), static_cast<float>(integrated), decibelsOf(peak)};
}

float meanOf(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample;
    return samples.empty() ? 0 : static_cast<float>(sum / static_cast<double>(samples.size()));
}

double energyOf(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += static_cast<double>(sample) * sample;
    return energy;
}

/// Split off as by a fourth-order Butterworth filter: two stages, with the resonances that make it flat.
float lowShareOf(const std::vector<Signal>& channels) {
    constexpr float stages[] = {0.5412f, 1.3066f};
    double low = 0;
    double all = 0;
    // Copied on purpose: the filter works in place, and the caller's channels must stay as they
    // are. Energies are summed over all channels before dividing, so a quiet channel counts for
    // little.
    for (Signal channel : channels) {
        all += energyOf(channel);
        for (const float resonance : stages)
            applyFilter(channel, {FilterKind::LowPass, {lowHertz, lowHertz}}, resonance);
        low += energyOf(channel);
    }
    return all > 0 ? static_cast<float>(low / all) : 0;
}

std::optional<float> firstFlatFrame(const std::vector<Signal>& channels) {
    const std::size_t frame = samplesIn(frameSeconds);
    const std::size_t hop = frame / 2;
    std::optional<std::size_t> first;
    for (const Signal& channel : channels) {
        // Frames overlap by half. Once a flat frame is found, this channel is done, and later
        // channels are searched only before it, so the earliest of any channel wins.
        for (std::size_t start = 0; start + frame <= channel.size() && (!first || start < *first); start += hop) {
            const std::span<const float> samples(channel.data() + start, frame);
            const float mean = meanOf(samples);
            if (std::abs(mean) < flatLevel) continue;
            const double swing = std::sqrt(energyOf(samples) / static_cast<double>(frame) - mean * mean);
            // With a mean of 0.05, a swing of 0.004 is flat and one of 0.02 is sound riding on an
            // offset.
            if (swing <= flatStillness * std::abs(mean)) first = start;
        }
    }
    if (!first) return std::nullopt;
    return static_cast<float>(*first) / sampleRate;
}

float longestHushOf(const Signal& signal, int channels, bool loops) {
    const std::size_t frame = samplesIn(frameSeconds) * static_cast<std::size_t>(channels);
    // The limit as energy summed over a frame of all channels, which spares a division and a
    // logarithm for each frame: -60 dB is a mean square of one millionth.
    const double floor = std::pow(10.0, hushDecibels / 10) * static_cast<double>(frame);
    std::vector<bool> hushed;
    for (std::size_t start = 0; start + frame <= signal.size(); start += frame) {
        hushed.push_back(energyOf({signal.data() + start, frame}) < floor);
    }
    // Must come before the double pass, which would count a silent loop twice. A clip shorter than
    // one frame also ends here, with 0.
    if (std::ranges::all_of(hushed, std::identity())) return static_cast<float>(hushed.size()) * frameSeconds;
    std::size_t longest = 0;
    std::size_t run = 0;
    // The second pass joins the hush at a loop's end to that at its start: if the first 30 and
    // last 20 of 100 frames are hushed, the longest is 50 frames, or 0.5 s.
    const std::size_t rounds = loops ? 2 : 1;
    for (std::size_t i = 0; i < hushed.size() * rounds; ++i) {
        run = hushed[i % hushed.size()] ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return static_cast<float>(longest) * frameSeconds;
}

/// The figures that a change of level alters other than by adding to them.
void measureLevels(Figures& figures, const Signal& signal, int channels, bool loops) {
    const std::vector<Signal> split = channelsOf(signal, channels);
    figures.seconds = static_cast<float>(split.front().size()) / sampleRate;
    figures.longestHush = longestHushOf(signal, channels, loops);
    figures.flatAt = firstFlatFrame(split);
    for (const Signal& channel : split) {
        // The channel that lies furthest from zero sets the figure, and its sign is kept.
        if (const float mean = meanOf(channel); std::abs(mean) > std::abs(figures.dc)) figures.dc = mean;
    }
}

} // namespace

Figures measure(const Signal& signal, int channels, bool loops) {
    const std::vector<Signal> split = channelsOf(signal, channels);
    const Loudness loudness =
        meter(asPlayed(signal, channels, loops), signal.size() / static_cast<std::size_t>(channels), channels);
    Figures figures{
        .loudest = loudness.loudest,
        .integrated = loudness.integrated,
        .truePeak = loudness.truePeak,
        .lowShare = lowShareOf(split),
    };
    measureLevels(figures, signal, channels, loops);
    return figures;
}

// `signal` must already have the gain applied, as the hush, the offset and the flat frames are
// read from it. A gain of 5 dB takes a loudness of -26 to -21, while the low share, a ratio of
// energies, stays the same.
Figures rescaled(const Figures& before, float decibels, const Signal& signal, int channels, bool loops) {
    Figures figures{
        .loudest = before.loudest + decibels,
        .integrated = before.integrated + decibels,
        .truePeak = before.truePeak + decibels,
        .lowShare = before.lowShare,
    };
    measureLevels(figures, signal, channels, loops);
    return figures;
}

} // namespace fb::bake
