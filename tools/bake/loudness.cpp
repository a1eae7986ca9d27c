#include "bake/loudness.hpp"

#include "engine/assets/baked_files.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace fb::bake {

namespace {

struct Target {
    Role role;
    std::string_view word;
    float loudness;
};

/// Effects are measured on their loudest 400 ms and music on its whole length, so music, which plays throughout,
/// sits below the effects that answer the player. Clicks are heard most often and ask for the least attention; a
/// failure is as clear as a success.
constexpr Target targets[] = {
    {Role::Click, "click", -26},     {Role::Action, "action", -21}, {Role::Reward, "reward", -20},
    {Role::Failure, "failure", -20}, {Role::Voice, "voice", -21},   {Role::Music, "music", -24},
};

/// Peaks up to this far over the ceiling are lowered, which leaves the sound as it was. A clip that would need more
/// is short and sharp, a tick or a snap, and stays below its target rather than be squashed: the 400 ms over which
/// loudness is measured are longer than the ear takes to hear a short sound whole, so such a clip is heard louder than
/// its figure.
constexpr float mostLimiting = 6;

const Target& targetFor(Role role) {
    return *std::ranges::find(targets, role, &Target::role);
}

float loudnessOf(const Figures& figures, Role role) {
    return role == Role::Music ? figures.integrated : figures.loudest;
}

/// The highest that each frame swings, also on its way to the next frame, found at three points in between by
/// windowed-sinc interpolation.
std::vector<float> peaksOf(const Signal& signal, std::size_t channels) {
    constexpr int reach = 8;
    constexpr int taps = 2 * reach;
    constexpr int between = 4;
    constexpr double pi = std::numbers::pi;
    std::array<std::array<float, taps>, between - 1> kernels{};
    for (int point = 1; point < between; ++point) {
        for (int tap = 0; tap < taps; ++tap) {
            const double offset = tap - reach + 1 - static_cast<double>(point) / between;
            const double window = 0.5 + 0.5 * std::cos(pi * offset / reach);
            kernels.at(point - 1).at(tap) = static_cast<float>(std::sin(pi * offset) / (pi * offset) * window);
        }
    }
    const std::size_t frames = signal.size() / channels;
    std::vector<float> peaks(frames);
    for (std::size_t i = 0; i < signal.size(); ++i)
        peaks[i / channels] = std::max(peaks[i / channels], std::abs(signal[i]));
    for (std::size_t frame = 0; frame + 1 < frames; ++frame) {
        for (std::size_t channel = 0; channel < channels; ++channel) {
            for (const auto& kernel : kernels) {
                float value = 0;
                for (int tap = 0; tap < taps; ++tap) {
                    const auto source = static_cast<std::ptrdiff_t>(frame) + tap - reach + 1;
                    if (source >= 0 && source < static_cast<std::ptrdiff_t>(frames))
                        value += kernel.at(tap) * signal[static_cast<std::size_t>(source) * channels + channel];
                }
                peaks[frame] = std::max(peaks[frame], std::abs(value));
                peaks[frame + 1] = std::max(peaks[frame + 1], std::abs(value));
            }
        }
    }
    return peaks;
}

/// Lowers the signal around every frame that swings above `ceiling`, easing in over a millisecond and a half before
/// it and back out over 50 ms, so that the loudness barely changes and nothing clicks.
void limit(Signal& signal, int channels, float ceiling) {
    const auto count = static_cast<std::size_t>(channels);
    const std::size_t frames = signal.size() / count;
    const std::size_t ahead = samplesIn(0.0015f);
    const float release = 1 - std::exp(-1 / (0.05f * assets::sampleRate));

    const std::vector<float> peaks = peaksOf(signal, count);
    std::vector<float> needed(frames + 2 * ahead, 1);
    for (std::size_t i = 0; i < frames; ++i) needed[i + ahead] = std::min(1.f, ceiling / peaks[i]);
    // The least gain needed within `ahead` frames either way, averaged over the last `ahead` frames, is below what
    // each frame needs.
    std::vector<float> least(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto from = needed.begin() + static_cast<std::ptrdiff_t>(i);
        least[i] = *std::min_element(from, from + static_cast<std::ptrdiff_t>(2 * ahead + 1));
    }
    // Before the first frame, the gain is already what the first frame needs.
    float sum = static_cast<float>(ahead) * least.front();
    float gain = 1;
    for (std::size_t i = 0; i < frames; ++i) {
        sum += least[i] - least[i >= ahead ? i - ahead : 0];
        gain = std::min(sum / static_cast<float>(ahead), gain + (1 - gain) * release);
        for (std::size_t channel = 0; channel < count; ++channel) signal[i * count + channel] *= gain;
    }
}

} // namespace

std::optional<Role> roleNamed(std::string_view word) {
    const auto found = std::ranges::find(targets, word, &Target::word);
    if (found == std::end(targets)) return std::nullopt;
    return found->role;
}

std::string_view nameOf(Role role) {
    return targetFor(role).word;
}

std::string roleNames() {
    std::string names;
    for (const Target& target : targets) names += fmt::format("{}\"{}\"", names.empty() ? "" : ", ", target.word);
    return names;
}

float targetOf(Role role) {
    return targetFor(role).loudness;
}

Figures bringToTarget(Signal& signal, int channels, bool loops, Role role, float nudge) {
    const float target = targetOf(role) + nudge;
    Figures figures = measure(signal, channels, loops);
    if (!std::isfinite(loudnessOf(figures, role))) fail("it is silent");

    // Where the peaks are the body of the sound, lowering them lowers its loudness too: it is raised again, and the
    // peaks lowered again, until it reaches its target or its peaks have been lowered as far as they may be.
    constexpr int rounds = 4;
    constexpr float closeEnough = 0.3f;
    constexpr float margin = 0.1f;
    float limited = 0;
    for (int round = 0; round < rounds; ++round) {
        const float room = mostLimiting - limited;
        const float gain = std::min(target - loudnessOf(figures, role), room + peakCeiling - figures.truePeak);
        scale(signal, fromDecibels(gain));
        const float over = figures.truePeak + gain - peakCeiling;
        if (over <= 0) {
            figures = rescaled(figures, gain, signal, channels, loops);
            break;
        }
        limit(signal, channels, fromDecibels(peakCeiling - margin));
        limited += over;
        figures = measure(signal, channels, loops);
        if (std::abs(loudnessOf(figures, role) - target) < closeEnough || limited >= mostLimiting) break;
    }
    if (figures.truePeak > peakCeiling) {
        limit(signal, channels, fromDecibels(peakCeiling - 2 * margin));
        figures = measure(signal, channels, loops);
    }
    if (figures.truePeak > peakCeiling)
        fail("its peaks stay at {:.2f} dBTP, above {} dBTP", figures.truePeak, peakCeiling);
    return figures;
}

} // namespace fb::bake
