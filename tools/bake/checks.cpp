#include "bake/checks.hpp"

#include "engine/assets/baked_files.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace fb::bake {

namespace {

using assets::sampleRate;

constexpr float audibleStep = 0.02f;
constexpr float silentPeak = -45;
constexpr float mostOffset = 0.005f;
constexpr float mostLowShare = 0.2f;
constexpr float shortestEffect = 0.04f;
/// LUFS at its loudest.
constexpr float quietestEffect = -35;
constexpr float shortestMusic = 30;
/// The longest stretch of 10 ms frames under -60 dBFS that a tune may hold.
constexpr float longestHush = 0.15f;

/// A seam clicks if it is a larger step than the waveform takes by itself on either side.
bool seamClicks(const Signal& signal, std::size_t channels) {
    const std::size_t nearby = std::min(signal.size() - channels, samplesIn(0.01f) * channels);
    float ownStep = 0;
    for (std::size_t i = 0; i < nearby; ++i) {
        const std::size_t back = signal.size() - 1 - i;
        ownStep = std::max(
            {ownStep, std::abs(signal[i + channels] - signal[i]), std::abs(signal[back] - signal[back - channels])});
    }
    return std::abs(signal.front() - signal[signal.size() - channels]) > audibleStep + 1.5f * ownStep;
}

void checkEnds(const Signal& signal, int channels, bool loops) {
    if (loops) {
        if (seamClicks(signal, static_cast<std::size_t>(channels))) fail("it clicks where it loops");
    } else {
        if (std::abs(signal.front()) > audibleStep) fail("it starts with a click; give it an attack");
        if (std::abs(signal.back()) > audibleStep) fail("it ends with a click; let it die away");
    }
}

/// The most particular fault first: a level that stands still also sits off centre, and so does a rumble.
void checkSound(const Figures& figures) {
    if (figures.flatAt) {
        fail("at {:.3f} s, 10 ms are an offset standing still rather than sound", *figures.flatAt);
    }
    if (figures.lowShare > mostLowShare) {
        fail("{:.0f} % of its energy lies below 40 Hz, which a speaker hardly plays; at most {:.0f} % may",
             100 * figures.lowShare, 100 * mostLowShare);
    }
    if (std::abs(figures.dc) > mostOffset) {
        fail("it sits off centre: its mean is {:.4f}, beyond {}", figures.dc, mostOffset);
    }
}

void checkEffect(const Figures& figures) {
    if (figures.seconds < shortestEffect) {
        fail("it lasts {:.3f} s, too short to be heard as a sound; an effect lasts {} s at least", figures.seconds,
             shortestEffect);
    }
    if (figures.loudest < quietestEffect) {
        fail("at its loudest it reaches {:.1f} LUFS, quieter than {} LUFS", figures.loudest, quietestEffect);
    }
}

void checkMusic(const Figures& figures) {
    if (figures.seconds < shortestMusic) {
        fail("it lasts {:.1f} s; a tune lasts {} s at least, so that its loop is not heard coming round",
             figures.seconds, shortestMusic);
    }
    if (figures.longestHush > longestHush) {
        fail("it falls silent for {:.2f} s (10 ms frames under -60 dBFS, where it loops too); at most {} s may be",
             figures.longestHush, longestHush);
    }
}

/// About half a semitone.
constexpr float pitchTolerance = 0.03f;
constexpr std::size_t pitchParts = 4;
/// Fewer zero crossings than this, and a stretch is too short to tell its pitch by.
constexpr float leastCrossingsInAPart = 8;
constexpr float leastCrossings = 3;

/// The samples at which a signal passes from one side of `margin` round zero to the other.
std::vector<std::size_t> crossingsIn(std::span<const float> samples, float margin) {
    std::vector<std::size_t> crossings;
    int side = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const int here = samples[i] > margin ? 1 : samples[i] < -margin ? -1 : 0;
        if (here == 0) continue;
        if (side != 0 && here != side) crossings.push_back(i);
        side = here;
    }
    return crossings;
}

/// The pitch that a stretch of the tone keeps between its first and last crossing, and the pitch it asked for there.
struct Heard {
    float hertz = 0;
    float asked = 0;
};

Heard pitchOf(std::span<const float> samples, std::span<const float> asked) {
    constexpr float marginOfPeak = 0.05f;
    const std::vector<std::size_t> crossings = crossingsIn(samples, marginOfPeak * peakOf(samples));
    if (crossings.size() < 2) return {0, std::accumulate(asked.begin(), asked.end(), 0.f) / asked.size()};
    const auto first = static_cast<std::ptrdiff_t>(crossings.front());
    const auto last = static_cast<std::ptrdiff_t>(crossings.back());
    const float seconds = static_cast<float>(last - first) / sampleRate;
    return {static_cast<float>(crossings.size() - 1) / 2 / seconds,
            std::accumulate(asked.begin() + first, asked.begin() + last, 0.f) / static_cast<float>(last - first)};
}

} // namespace

void checkClip(const Signal& signal, int channels, bool loops, Role role, const Figures& figures) {
    if (peakOf(signal) < fromDecibels(silentPeak)) fail("it is silent");
    checkEnds(signal, channels, loops);
    checkSound(figures);
    if (role == Role::Music) {
        checkMusic(figures);
    } else {
        checkEffect(figures);
    }
}

void checkPitch(const Signal& tone, Sweep asked) {
    // Only the fundamental is kept, so that rich waves and the overtones of a pluck cross zero once each way.
    Signal heard = tone;
    for (const float resonance : {0.5412f, 1.3066f}) {
        applyFilter(heard, {FilterKind::LowPass, {asked.from * 1.5f, asked.to * 1.5f}}, resonance);
    }
    std::vector<float> hertz(heard.size());
    for (std::size_t i = 0; i < heard.size(); ++i) hertz[i] = asked.at(static_cast<float>(i) / heard.size());
    const float crossings = 2 * std::accumulate(hertz.begin(), hertz.end(), 0.f) / sampleRate;
    if (crossings < leastCrossings) return;
    const std::size_t parts = crossings / pitchParts >= leastCrossingsInAPart ? pitchParts : 1;

    constexpr float quietPart = 1e-3f;
    constexpr std::array partNames = {"first", "second", "third", "last"};
    const float peak = peakOf(heard);
    for (std::size_t part = 0; part < parts; ++part) {
        const std::size_t start = part * heard.size() / parts;
        const std::size_t length = (part + 1) * heard.size() / parts - start;
        const std::span<const float> samples(heard.data() + start, length);
        if (peak > 0 && peakOf(samples) < quietPart * peak) continue;
        const Heard pitch = pitchOf(samples, {hertz.data() + start, length});
        if (std::abs(pitch.hertz - pitch.asked) <= pitchTolerance * pitch.asked) continue;
        const std::string where = parts > 1 ? fmt::format(" in its {} quarter", partNames.at(part)) : "";
        fail("the tone sounds at {:.0f} Hz{}, not at the {:.0f} Hz that it asks for", pitch.hertz, where, pitch.asked);
    }
}

} // namespace fb::bake
