/*
 * Turns score files into finished mono clips stored in the cache. Instrument and drum layers of a
 * whole file are played first, in one batch, and kept by the address of their layer, so the parsed
 * scores must stay where they are until the last mix is done. Each score is then mixed on its own,
 * in parallel: a layer is played, shaped, brought to a peak of 1 and placed at its starts, and the
 * sum is folded or trimmed, levelled and checked. The recordings are shared by all mixes and only
 * read.
 */
#include "bake/checks.hpp"
#include "bake/midi.hpp"
#include "bake/score.hpp"
#include "bake/sounds.hpp"
#include "engine/assets/baked_files.hpp"

#include <algorithm>
#include <cmath>
#include <random>

namespace fb::bake {

namespace {

constexpr float defaultLength = 0.2f;
constexpr float defaultAttack = 0.001f;
constexpr float defaultSampledLength = 0.7f;
// Seconds kept free at the end of a sound for its decay, and the length of the last fade of a clip
// that does not loop.
constexpr float edgeFade = 0.004f;
// A bed is made this much longer than its loop and fades over the same time at both ends, so that
// the surplus blends into the beginning when the loop is folded.
constexpr float bedOverlap = 0.04f;

/// The instrument and drum layers of a file, as the synthesiser played them.
using Recordings = std::map<const Layer*, Signal>;

bool isSampled(const Layer& layer) {
    return layer.kind == SourceKind::Instrument || layer.kind == SourceKind::Drum;
}

// When the last step starts, counted from the first: four steps of 0.25 s give 0.75. It needs at
// least one step.
float lastStepOf(const Layer& layer) {
    return layer.step * static_cast<float>(layer.keys.size() - 1);
}

// Lays out the steps of a layer as timed notes. An instrument's note lasts 95 % of the way to the
// next step that has keys, so a rest lengthens the note before it: with steps of 0.25 s and one
// empty step between, that is 2 * 0.25 * 0.95 = 0.475 s. Drums and the last step get the length of
// the whole phrase, so nothing cuts them short.
Phrase phraseOf(const Layer& layer) {
    Phrase phrase{.seconds = lastStepOf(layer) + layer.length.value_or(defaultSampledLength)};
    if (layer.kind == SourceKind::Instrument) phrase.instrument = layer.instrument;
    for (std::size_t step = 0; step < layer.keys.size(); ++step) {
        const bool rings = step + 1 == layer.keys.size() || layer.kind == SourceKind::Drum;
        const auto isPlayed = [](const auto& keys) { return !keys.empty(); };
        const auto here = layer.keys.begin() + static_cast<std::ptrdiff_t>(step);
        const auto steps = std::find_if(here + 1, layer.keys.end(), isPlayed) - here;
        const float length = rings ? phrase.seconds : layer.step * static_cast<float>(steps) * 0.95f;
        for (const int key : *here) phrase.notes.push_back({key, layer.step * static_cast<float>(step), length});
    }
    return phrase;
}

// Collects the sampled layers of all scores and plays them in a single call. The two lists grow
// together, since only the position ties a signal to its layer.
Recordings record(const std::vector<Score>& scores) {
    std::vector<const Layer*> layers;
    std::vector<Phrase> phrases;
    for (const Score& score : scores) {
        for (const Layer& layer : score.layers) {
            if (!isSampled(layer)) continue;
            layers.push_back(&layer);
            phrases.push_back(phraseOf(layer));
        }
    }
    Recordings recordings;
    for (std::size_t i = 0; Signal & signal : playPhrases(phrases)) recordings[layers[i++]] = std::move(signal);
    return recordings;
}

/// Mixes the layers of one clip. Its chance comes from its name, so a clip is the same in every bake.
class Performance {
public:
    // Seven hexadecimal digits are 28 bits, which fit an unsigned long on every platform.
    Performance(const Score& score, const Recordings& recordings)
        : score_(score), recordings_(recordings), chance_(std::stoul(hashOf(score.name).substr(0, 7), nullptr, 16)) {}

    // The order matters. Reverb comes before the fold, so that its tail runs on into the start of
    // the loop. The tail is trimmed before the fade, or the fade would be spent on samples that
    // are then cut off. Levelling and checking come last, on the samples that are stored. Layers
    // draw on one generator in turn, so a new layer or an extra draw changes the chance of those
    // after it.
    Signal mix() {
        Signal mix;
        for (const Layer& layer : score_.layers) {
            within(fmt::format("line {}", layer.line), [&] { place(mix, layer, finish(layer, play(layer))); });
        }
        if (mix.empty()) fail("it is silent");
        if (score_.reverb > 0) mix = withEffects(mix, {"reverb", fmt::format("{}", score_.reverb), "50", "70"});
        if (score_.loop) mix = foldedIntoLoop(mix, samplesIn(*score_.loop));
        centre(mix, score_.loop.has_value());
        if (!score_.loop) {
            trimSilentTail(mix);
            fadeOut(mix, samplesIn(edgeFade));
        }
        const Figures figures = bringToTarget(mix, 1, score_.loop.has_value(), score_.role, score_.level);
        checkClip(mix, 1, score_.loop.has_value(), score_.role, figures);
        return mix;
    }

private:
    /// From -1 to 1. The standard's distributions differ between libraries; its generators do not.
    float stray() { return static_cast<float>(chance_() % 2001) / 1000 - 1; }

    /// In a loop, a tone or noise without a length is a bed that sounds all the way round. Gives the loop's length
    /// for a bed, and nothing for any other layer.
    std::optional<float> bedLength(const Layer& layer) const {
        if (layer.length || isSampled(layer)) return std::nullopt;
        return score_.loop;
    }

    // Noise has no pitch and gives one wave. A tone gives one wave for each note of a chord, and
    // the chords follow one another by the layer's step, overlapping if a wave outlasts it.
    Signal play(const Layer& layer) {
        if (isSampled(layer)) return playSampled(layer);
        if (layer.kind == SourceKind::Noise) return playWave(layer, {});
        Signal signal;
        for (float start = 0; const auto& chord : layer.pitches) {
            for (const Sweep pitch : chord) mixInto(signal, playWave(layer, pitch), samplesIn(start), 1);
            start += layer.step;
        }
        return signal;
    }

    // Works on a copy, as other mixes read the same recordings. The peak is tested before anything
    // else, because finish() would raise even a nearly silent recording to full level.
    Signal playSampled(const Layer& layer) const {
        Signal signal = recordings_.at(&layer);
        if (peakOf(signal) < 1e-5f) fail("the instrument has no sound for these notes");
        const float length = layer.length.value_or(defaultSampledLength);
        shapeTone(signal, layer);
        fadeIn(signal, samplesIn(layer.attack.value_or(defaultAttack)));
        // The decay starts after the last step has been held, by default for half its length, and
        // at the latest 4 ms before that length is over. With four steps of 0.25 s and the default
        // 0.7 s, it starts at 0.75 + 0.35 = 1.1 s.
        decayFrom(signal, samplesIn(lastStepOf(layer) + std::min(layer.hold.value_or(length / 2), length - edgeFade)));
        return signal;
    }

    Signal playWave(const Layer& layer, Sweep pitch) {
        const std::optional<float> bed = bedLength(layer);
        const float length = bed ? *bed + bedOverlap : layer.length.value_or(defaultLength);
        // A bed keeps a whole number of cycles in the loop, so that its wave meets itself at the
        // seam: 100.3 Hz in a loop of 1.5 s is 150.45 cycles, rounded to 150, which gives 100 Hz.
        // Both ends of the sweep become equal, so a bed does not glide.
        if (bed) pitch.from = pitch.to = std::round(pitch.from * *bed) / *bed;
        Signal signal = layer.kind == SourceKind::Noise ? noise(layer, length) : tone(layer, pitch, length);
        shapeTone(signal, layer);
        if (bed) {
            fadeIn(signal, samplesIn(bedOverlap));
            fadeOut(signal, samplesIn(bedOverlap));
        } else {
            const float attack = layer.attack.value_or(defaultAttack);
            fadeIn(signal, samplesIn(attack));
            // The hold counts from the end of the attack. In a sound of 0.2 s, a hold of 0.5 s is
            // cut to a decay from 0.196 s; in one shorter than 4 ms the start would be negative
            // and becomes 0.
            decayFrom(signal, samplesIn(std::max(0.f, std::min(attack + layer.hold.value_or(0), length - edgeFade))));
        }
        return signal;
    }

    // The pitch is checked on the bare wave, before filters, tremolo, vibrato and changes of speed
    // can alter its crossings. Lengths go to sox in samples, so that they match those of the
    // built-in oscillator.
    static Signal tone(const Layer& layer, Sweep pitch, float length) {
        Signal signal;
        if (layer.soxSource.empty()) {
            signal = oscillate(layer.wave, pitch, samplesIn(length));
        } else if (pitch.from != pitch.to) {
            fail("{} cannot glide", layer.soxSource);
        } else {
            signal = throughSox({}, {"synth", fmt::format("{}s", samplesIn(length)), layer.soxSource,
                                     fmt::format("{}", pitch.from), "gain", "-6"});
        }
        checkPitch(signal, pitch);
        return signal;
    }

    /// Sox's repeatable noise always begins alike, so each layer takes a different stretch of it.
    Signal noise(const Layer& layer, float length) {
        // Skips between 0 and 2 s. If stray() gives 0.25, sox makes 1.25 s more than needed and
        // trims them from the front.
        const std::size_t skipped = samplesIn(1 + stray());
        return throughSox({}, {"synth", fmt::format("{}s", skipped + samplesIn(length)), layer.soxSource, "gain", "-6",
                               "trim", fmt::format("{}s", skipped)});
    }

    static void shapeTone(Signal& signal, const Layer& layer) {
        for (const Filter& filter : layer.filters) applyFilter(signal, filter, layer.resonance);
        if (layer.tremolo.depth > 0) applyTremolo(signal, layer.tremolo);
    }

    /// Every layer ends with a peak of 1, so that gains compare alike whatever the source and its filters.
    static Signal finish(const Layer& layer, Signal signal) {
        if (layer.vibrato.depth > 0 || layer.speed.from != 1 || layer.speed.to != 1) {
            signal = resampled(signal, layer.speed, layer.vibrato);
        }
        // This has to precede the effects, since withEffects() divides by the peak.
        if (peakOf(signal) == 0) fail("the layer is silent");
        if (!layer.soxEffects.empty()) signal = withEffects(signal, layer.soxEffects);
        // Effects may leave nothing but silence, which cannot be scaled to a peak.
        if (const float peak = peakOf(signal); peak > 0) scale(signal, 1 / peak);
        return signal;
    }

    // Runs a signal, which must not be silent, through sox. It is first lowered to a peak of 0.3,
    // so that effects which add level have room, and given 2 s of silence for echoes and reverb to
    // ring in. What they leave unused is trimmed again.
    static Signal withEffects(Signal signal, const Words& effects) {
        constexpr float headroom = 0.3f;
        constexpr float ringOut = 2;
        constexpr float belowHearing = 18;
        scale(signal, headroom / peakOf(signal));
        signal.resize(signal.size() + samplesIn(ringOut));
        signal = throughSox(signal, effects);
        // Distortion shifts the whole waveform off centre.
        applyFilter(signal, {FilterKind::HighPass, {belowHearing, belowHearing}}, 0.7f);
        fadeIn(signal, samplesIn(defaultAttack / 4));
        trimSilentTail(signal);
        return signal;
    }

    // Mixes in each repeat of the layer at each of its starts. Scatter makes the repeats differ in
    // time, gain and speed; without it, the draws still happen but change nothing.
    void place(Signal& mix, const Layer& layer, const Signal& signal) {
        constexpr float strayDecibels = 6;
        for (const float start : layer.starts) {
            for (int repeat = 0; repeat < layer.repeats; ++repeat) {
                const auto count = static_cast<float>(repeat);
                // The first repeat falls exactly on its start, and later ones stray by up to half
                // the scatter, in intervals. With an interval of 0.1 s and a scatter of 0.5,
                // repeat 2 falls between 0.175 and 0.225 s after the start.
                const float time = start + layer.interval * (count + (repeat > 0 ? layer.scatter * stray() / 2 : 0));
                // The fade is spread evenly up to the last repeat: 12 dB over five repeats takes
                // off 0, 3, 6, 9 and 12. A single repeat divides by 1 instead of 0 and loses
                // nothing.
                const float faded = layer.fade * count / static_cast<float>(std::max(1, layer.repeats - 1));
                // Scatter only lowers the gain: a scatter of 1 takes off between 0 and 12 dB.
                const float gain = layer.gain - faded - strayDecibels * layer.scatter * (1 + stray());
                // A scatter of 1 shifts the speed by up to half an octave, from 0.71 to 1.41.
                // Without scatter the result is exactly 1, and the signal is mixed without
                // resampling.
                const float speed = std::exp2(layer.scatter * stray() / 2);
                mixInto(mix, speed == 1 ? signal : resampled(signal, {speed, speed}, {}), samplesIn(time),
                        fromDecibels(gain));
            }
        }
    }

    const Score& score_;
    const Recordings& recordings_;
    // Each mix has its own generator, so the order in which threads run cannot change a clip.
    std::mt19937 chance_;
};

} // namespace

assets::Manifest bakeEffects(const Cache& cache, const std::string& folder, const fs::path& file) {
    const std::vector<Score> scores = parseScores(readFile(file), file.string());
    const Recordings recordings = within(file.string(), [&] { return record(scores); });

    std::vector<assets::ClipEntry> clips(scores.size());
    // Each job writes only its own element of a vector that already has its full size, so no lock
    // is needed. The manifest is a map and is filled afterwards, on one thread.
    inParallel(scores.size(), [&](std::size_t i) {
        const std::string place = fmt::format("{}:{}: {}", file.string(), scores[i].line, scores[i].name);
        const Signal mix = within(place, [&] { return Performance(scores[i], recordings).mix(); });
        clips[i] = {cache.store(assets::encodeWav(toSixteenBits(mix), 1), ".wav"), 1, static_cast<int>(mix.size())};
    });

    assets::Manifest manifest;
    for (std::size_t i = 0; i < scores.size(); ++i) manifest.clips[folder + "/" + scores[i].name] = clips[i];
    return manifest;
}

float secondsOf(const assets::ClipEntry& clip) {
    return static_cast<float>(clip.frames) / assets::sampleRate;
}

} // namespace fb::bake
