/*
 * Reduces clips to prints of loudness over time and pitch, and compares the prints to find clips
 * that sound alike. A print comes from overlapping spectra whose bins are gathered into bands, and
 * two prints are scored by the cosine between them at several small shifts. Pairs are formed and
 * scored within a folder first; the best match of each clip and the list of look-alikes are then
 * both picked from those scored pairs. Names decide which pairs are left out as variants of one
 * sound.
 */
#include "bake/likeness.hpp"

#include "engine/assets/baked_files.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace fb::bake {

namespace {

using assets::sampleRate;

constexpr std::size_t windowSize = 2048;
constexpr float lowestHertz = 50;
constexpr float highestHertz = 15000;
/// Loudness grows as the cube root of intensity, near enough (Stevens): a band 10 dB down counts half.
constexpr float loudnessExponent = 0.3f;
/// Two clips are lined up as well as they can be within this, as a listener hears them.
constexpr int largestShift = 5;
/// How much the pattern of pitch weighs against the envelope alone.
constexpr float patternWeight = 0.75f;

// Samples from one frame to the next. The window is far longer than the 10 ms of a frame unless
// the rate is very high, so neighbouring spectra overlap.
std::size_t hop() {
    return samplesIn(SoundPrint::secondsPerFrame);
}

float melOf(float hertz) {
    return 2595 * std::log10(1 + hertz / 700);
}

float hertzOfMel(float mel) {
    return 700 * (std::pow(10.f, mel / 2595) - 1);
}

/// For each band, the weight of each frequency bin: triangles evenly spaced in pitch as the ear hears it.
struct Bands {
    // Each band rises from the middle of the band below and falls to the middle of the one above,
    // so 40 bands need 42 edges. From 50 to 15000 Hz is about 78 to 3505 mel, which puts the edges
    // some 84 mel apart. They are kept as fractional bin numbers.
    Bands() {
        constexpr int bins = windowSize / 2 + 1;
        std::array<float, SoundPrint::bands + 2> edges{};
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const float mel = std::lerp(melOf(lowestHertz), melOf(highestHertz),
                                        static_cast<float>(i) / static_cast<float>(edges.size() - 1));
            edges[i] = hertzOfMel(mel) * windowSize / sampleRate;
        }
        for (int band = 0; band < SoundPrint::bands; ++band) {
            const float low = edges[band];
            const float middle = edges[band + 1];
            const float high = edges[band + 2];
            for (int bin = static_cast<int>(std::ceil(low)); bin <= static_cast<int>(high) && bin < bins; ++bin) {
                const auto at = static_cast<float>(bin);
                const float weight = at < middle ? (at - low) / (middle - low) : (high - at) / (high - middle);
                // A bin exactly on an outer edge weighs nothing and is left out.
                if (weight > 0) weights[band].push_back({bin, weight});
            }
        }
    }

    struct Weight {
        int bin;
        float weight;
    };
    std::array<std::vector<Weight>, SoundPrint::bands> weights;
};

/// The power in each frequency bin of a Hann-windowed frame.
std::vector<float> powerSpectrum(std::vector<std::complex<float>> values) {
    // An in-place radix-2 transform, so the number of values must be a power of two. This first
    // loop puts them in bit-reversed order, which the butterflies below rely on; `i < j` swaps
    // each pair once rather than back again.
    const std::size_t n = values.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    // Each pass joins neighbouring transforms of half the length into one of `length`.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const float angle = -2 * std::numbers::pi_v<float> / static_cast<float>(length);
        const std::complex<float> turn(std::cos(angle), std::sin(angle));
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<float> twiddle(1);
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<float> even = values[start + k];
                const std::complex<float> odd = values[start + k + length / 2] * twiddle;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                twiddle *= turn;
            }
        }
    }
    // The input is real, so the upper half of the spectrum mirrors the lower: 2048 values give
    // 1025 distinct bins.
    std::vector<float> power(n / 2 + 1);
    for (std::size_t i = 0; i < power.size(); ++i) power[i] = std::norm(values[i]);
    return power;
}

/// The sum over frames and bands of one print against another moved by `shift` frames.
double product(const std::vector<float>& a, const std::vector<float>& b, int width, int shift) {
    const auto frames = [&](const std::vector<float>& values) { return static_cast<int>(values.size()) / width; };
    double sum = 0;
    // Only frames that both prints have are summed. With a shift of -2, frame 2 of `a` meets frame
    // 0 of `b`.
    for (int frame = std::max(0, -shift); frame < frames(a) && frame + shift < frames(b); ++frame) {
        const float* left = &a[static_cast<std::size_t>(frame) * static_cast<std::size_t>(width)];
        const float* right = &b[static_cast<std::size_t>(frame + shift) * static_cast<std::size_t>(width)];
        for (int i = 0; i < width; ++i) sum += static_cast<double>(left[i]) * right[i];
    }
    return sum;
}

/// The cosine of the angle between two prints, lined up by `shift` frames.
double cosine(const std::vector<float>& a, const std::vector<float>& b, int width, int shift) {
    // The norms cover the whole prints, not just the overlap, so sound that a shift pushes past
    // the end lowers the score. A silent print has no direction and scores 0.
    const double norms = std::sqrt(product(a, a, width, 0) * product(b, b, width, 0));
    return norms > 0 ? product(a, b, width, shift) / norms : 0;
}

bool separates(char letter) {
    return letter == '_' || letter == '-' || letter == '/';
}

/// A name without its trailing number, or without its pitch where it is named by one, as `C4` or `Db4`.
std::string_view stemOf(std::string_view name) {
    // In a name of digits alone nothing is found, and npos + 1 wraps to 0, so the whole name
    // counts as the number.
    std::size_t end = name.find_last_not_of("0123456789") + 1;
    if (end == name.size()) return name;
    std::size_t pitch = end;
    if (pitch > 0 && (name[pitch - 1] == 'b' || name[pitch - 1] == '#')) --pitch;
    // The letter must stand alone: `piano/Db4` loses its pitch, while `thumb4` loses only the 4.
    if (pitch > 0 && name[pitch - 1] >= 'A' && name[pitch - 1] <= 'G' && (pitch == 1 || separates(name[pitch - 2])))
        end = pitch - 1;
    // The slash stays, so `piano/C4` and `piano/Db4` both come to `piano/`, and `pop_1` comes to
    // `pop`.
    if (end > 0 && name[end - 1] != '/' && separates(name[end - 1])) --end;
    return name.substr(0, end);
}

} // namespace

SoundPrint printOf(const Signal& signal) {
    // Built on the first call and shared by later ones, as the weights depend on constants alone.
    static const Bands bands;
    const std::size_t step = hop();
    // Rounded up, so that a last partial frame counts; an empty signal still gets one silent
    // frame.
    const std::size_t frames = std::max<std::size_t>(1, (signal.size() + step - 1) / step);
    SoundPrint print;
    print.pattern.resize(frames * SoundPrint::bands);
    print.envelope.resize(frames);
    print.decibels.resize(frames);

    std::vector<std::complex<float>> window(windowSize);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // The window is centred on the middle of its frame and reaches past both ends of the
        // signal, where it reads zeros.
        const auto centre = static_cast<std::ptrdiff_t>(frame * step + step / 2);
        for (std::size_t i = 0; i < windowSize; ++i) {
            const std::ptrdiff_t at = centre - static_cast<std::ptrdiff_t>(windowSize / 2 - i);
            const float hann = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * static_cast<float>(i) /
                                                      static_cast<float>(windowSize));
            const bool inside = at >= 0 && at < static_cast<std::ptrdiff_t>(signal.size());
            window[i] = inside ? signal[static_cast<std::size_t>(at)] * hann : 0.f;
        }
        const std::vector<float> power = powerSpectrum(window);
        float total = 0;
        for (int band = 0; band < SoundPrint::bands; ++band) {
            float energy = 0;
            for (const auto& [bin, weight] : bands.weights[band]) energy += power[bin] * weight;
            const float loudness = std::pow(energy, loudnessExponent);
            print.pattern[frame * SoundPrint::bands + band] = loudness;
            total += loudness;
        }
        print.envelope[frame] = total;

        double square = 0;
        const std::size_t end = std::min(signal.size(), (frame + 1) * step);
        for (std::size_t i = frame * step; i < end; ++i) square += signal[i] * signal[i];
        // Divided by a full step even where the signal ends early, so a partial last frame reads
        // as if silence filled it. Silence itself is shown as -120, since its logarithm has no
        // finite value.
        const double mean = square / static_cast<double>(step);
        print.decibels[frame] = mean > 0 ? static_cast<float>(10 * std::log10(mean)) : -120.f;
    }
    return print;
}

float likeness(const SoundPrint& a, const SoundPrint& b) {
    double best = 0;
    // Up to five frames of 10 ms either way. Pattern and envelope are scored at the same shift:
    // 0.9 and 1.0 give 0.75 * 0.9 + 0.25 * 1.0 = 0.925, just above the look-alike limit.
    for (int shift = -largestShift; shift <= largestShift; ++shift) {
        const double pattern = cosine(a.pattern, b.pattern, SoundPrint::bands, shift);
        const double envelope = cosine(a.envelope, b.envelope, 1, shift);
        best = std::max(best, patternWeight * pattern + (1 - patternWeight) * envelope);
    }
    return static_cast<float>(best);
}

bool areNumberedVariants(std::string_view a, std::string_view b) {
    // The stem keeps the folder, so clips of different folders do not match by number. A name is
    // not a variant of itself.
    return a != b && stemOf(a) == stemOf(b);
}

std::string_view folderOf(std::string_view clip) {
    // Cut at the first slash, so deeper folders stay in the clip's own name. Without a slash the
    // whole name is returned.
    return clip.substr(0, clip.find('/'));
}

std::string_view withoutFolder(std::string_view clip) {
    // Without a slash, npos + 1 wraps to 0 and the name comes back whole.
    return clip.substr(clip.find('/') + 1);
}

std::vector<LookAlike> scorePairs(const std::map<std::string, SoundPrint>& prints) {
    std::vector<LookAlike> pairs;
    for (auto first = prints.begin(); first != prints.end(); ++first) {
        for (auto second = std::next(first); second != prints.end(); ++second) {
            if (folderOf(first->first) == folderOf(second->first)) pairs.push_back({first->first, second->first});
        }
    }
    // The list is complete before the scoring starts, so no element moves while the tasks run, and
    // each task writes only the score of its own pair.
    inParallel(pairs.size(),
               [&](std::size_t i) { pairs[i].score = likeness(prints.at(pairs[i].clip), prints.at(pairs[i].other)); });
    return pairs;
}

std::map<std::string, LookAlike> mostAlike(const std::vector<LookAlike>& pairs) {
    std::map<std::string, LookAlike> best;
    const auto offer = [&](const std::string& clip, const std::string& other, float score) {
        // Skipped before an entry is made, so a clip whose only neighbours are its variants is
        // absent from the result.
        if (areNumberedVariants(clip, other)) return;
        // The first offer makes the entry and later ones must beat it, so on a tie the earlier
        // pair stays.
        const auto [found, isNew] = best.try_emplace(clip, LookAlike{clip, other, score});
        if (!isNew && score > found->second.score) found->second = {clip, other, score};
    };
    for (const LookAlike& pair : pairs) {
        offer(pair.clip, pair.other, pair.score);
        offer(pair.other, pair.clip, pair.score);
    }
    return best;
}

std::vector<LookAlike> lookAlikes(const std::vector<LookAlike>& pairs) {
    std::vector<LookAlike> found;
    for (const LookAlike& pair : pairs) {
        if (pair.score > lookAlikeAbove && !areNumberedVariants(pair.clip, pair.other)) found.push_back(pair);
    }
    std::ranges::sort(found, std::greater{}, &LookAlike::score);
    return found;
}

Signal readClip(const fs::path& file) {
    const Scratch scratch;
    // Raw floats have no header, so the rate is fixed here and the reader must know the layout. No
    // channel count is given, so the clip keeps its own. `-R` makes sox's dither repeatable.
    run({"sox", "-R", file.string(), "-t", "f32", "-r", std::to_string(sampleRate), scratch / "out.f32"});
    return readSignal(scratch / "out.f32");
}

Signal monoOf(const Signal& signal, int channels) {
    const auto count = static_cast<std::size_t>(channels);
    Signal mono(signal.size() / count);
    // Each channel adds its share, so stereo samples of 0.4 and 0.2 become 0.3. An incomplete
    // frame at the end is dropped.
    for (std::size_t i = 0; i < mono.size() * count; ++i) mono[i / count] += signal[i] / static_cast<float>(count);
    return mono;
}

} // namespace fb::bake
