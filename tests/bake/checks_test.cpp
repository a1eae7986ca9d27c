/*
 * Feeds synthetic signals to the clip checks: two whole ones that must pass, and a row of spoiled
 * ones that must each raise an error with the expected words or figure. The spoiled signals start
 * mostly from the same quiet chord, so that the fault put in is what gets caught. `check` measures
 * a clip first and hands the figures on, treating music as a loop and any other role as a single
 * sound.
 */
#include "bake/checks.hpp"

#include "engine/assets/baked_files.hpp"

#include <gmock/gmock.h>

#include <numbers>

namespace fb::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int stereo = 2;

/// A chord of whole numbers of periods in every second, so that it loops cleanly at any whole number of seconds.
Signal chord(float seconds, int channels, float amplitude = 0.1f) {
    Signal signal;
    for (std::size_t i = 0; i < samplesIn(seconds); ++i) {
        const float time = static_cast<float>(i) / assets::sampleRate;
        float value = 0;
        for (const float hertz : {220.f, 277.f, 330.f}) value += std::sin(2 * std::numbers::pi_v<float> * hertz * time);
        for (int channel = 0; channel < channels; ++channel) signal.push_back(amplitude * value);
    }
    return signal;
}

// A chord of 0.3 s holds 83.1 periods of its 277 Hz tone and so stops in mid-swing. The short
// fades bring both ends to zero, or the cut would count as a click.
Signal effect(Signal signal) {
    fadeIn(signal, samplesIn(0.005f));
    fadeOut(signal, samplesIn(0.005f));
    return signal;
}

Signal silenced(Signal signal, float from, float to, int channels) {
    const auto frame = [&](float seconds) {
        // Samples of the channels alternate, so a time is scaled by the channel count: 12 s in
        // stereo starts at 24 times the sample rate. `to` may equal the signal's length but not
        // pass it.
        return signal.begin() + static_cast<std::ptrdiff_t>(samplesIn(seconds) * static_cast<std::size_t>(channels));
    };
    std::fill(frame(from), frame(to), 0.f);
    return signal;
}

struct Clip {
    const char* what;
    Signal signal;
    int channels = 1;
    Role role = Role::Action;
};

void check(const Clip& clip) {
    const bool loops = clip.role == Role::Music;
    checkClip(clip.signal, clip.channels, loops, clip.role, measure(clip.signal, clip.channels, loops));
}

TEST(Checks, ASoundEffectAndATuneThatAreWholePass) {
    EXPECT_NO_THROW(check({"effect", effect(chord(0.3f, 1))}));
    EXPECT_NO_THROW(check({"tune", chord(31, stereo), stereo, Role::Music}));
}

TEST(Checks, EachFaultIsCaughtAndNamedWithItsFigure) {
    Signal offset = effect(chord(0.3f, 1));
    for (float& sample : offset) sample += 0.008f;
    Signal stuck = effect(chord(0.3f, 1));
    // Two equal stretches at opposite levels cancel out, so the mean stays centred and only the
    // standing level is at fault.
    std::fill(stuck.begin() + samplesIn(0.1f), stuck.begin() + samplesIn(0.115f), 0.5f);
    std::fill(stuck.begin() + samplesIn(0.115f), stuck.begin() + samplesIn(0.13f), -0.5f);
    // What sox gave for a falling saw: a level that stands still.
    const Signal fallingSaw = effect(throughSox({}, {"synth", "0.3", "sawtooth", "820/480", "gain", "-20"}));
    Signal rumble = effect(chord(0.5f, 1, 0.02f));
    for (std::size_t i = 0; i < rumble.size(); ++i) {
        // At 0.3 against three tones of 0.02, the 33 Hz tone holds about 99% of the energy.
        rumble[i] += 0.3f * std::sin(2 * std::numbers::pi_v<float> * 33 * static_cast<float>(i) / assets::sampleRate);
    }
    Signal faint = effect(chord(0.3f, 1, 0.004f));
    Signal ramp(2000);
    // Climbs from 0 to almost 0.5 and stops there: a step at the end of an effect, and for music a
    // jump back to 0 at the seam.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 4000;

    // Silence at a loop's two ends counts as one gap: 0.1 s at the start and 0.1 s at the end give
    // 0.20 s.
    const struct {
        Clip clip;
        const char* complaint;
    } cases[] = {
        {{"an offset", offset}, "off centre: its mean is 0.0080"},
        {{"a stuck level", stuck}, "at 0.10"},
        {{"sox's falling saw", fallingSaw}, "an offset standing still"},
        {{"a rumble", rumble}, "% of its energy lies below 40 Hz"},
        {{"a blip", effect(chord(0.03f, 1))}, "lasts 0.030 s"},
        {{"a whisper", faint}, "at its loudest it reaches -4"},
        {{"a step at the end", ramp}, "ends with a click"},
        {{"a step at the seam", ramp, 1, Role::Music}, "clicks where it loops"},
        {{"silence", Signal(samplesIn(0.3f))}, "silent"},
        {{"a short tune", chord(10, stereo), stereo, Role::Music}, "lasts 10.0 s"},
        {{"a gap in a tune", silenced(chord(31, stereo), 12, 12.3f, stereo), stereo, Role::Music},
         "falls silent for 0.30 s"},
        {{"a gap at the seam", silenced(silenced(chord(31, stereo), 0, 0.1f, stereo), 30.9f, 31, stereo), stereo,
          Role::Music},
         "falls silent for 0.20 s"},
    };
    for (const auto& [clip, complaint] : cases) {
        EXPECT_THAT([&] { check(clip); }, ThrowsMessage<AssetError>(HasSubstr(complaint))) << clip.what;
    }
}

} // namespace
} // namespace fb::bake
