#include "bake/measure.hpp"

#include "engine/assets/baked_files.hpp"

#include <gmock/gmock.h>

#include <numbers>

namespace fb::bake {
namespace {

using testing::FloatNear;
using testing::Optional;

constexpr float rate = assets::sampleRate;

/// `seconds` of a sine wave, `channels` times over, interleaved.
Signal sine(float hertz, float amplitude, float seconds, int channels = 1, float phase = 0) {
    Signal signal;
    for (std::size_t i = 0; i < samplesIn(seconds); ++i) {
        const float value = amplitude * std::sin(2 * std::numbers::pi_v<float> * hertz * i / rate + phase);
        for (int channel = 0; channel < channels; ++channel) signal.push_back(value);
    }
    return signal;
}

Signal operator+(Signal a, const Signal& b) {
    for (std::size_t i = 0; i < a.size(); ++i) a[i] += b[i];
    return a;
}

TEST(Measure, ReadsTheReferenceToneAsTheStandardDoes) {
    // A 997 Hz tone 20 dB below full scale reads -23 LUFS in each channel that carries it.
    const Figures mono = measure(sine(997, 0.1f, 2), 1, false);
    EXPECT_NEAR(mono.integrated, -23, 0.1);
    EXPECT_NEAR(mono.loudest, -23, 0.1);
    EXPECT_NEAR(mono.seconds, 2, 0.001);
    EXPECT_NEAR(measure(sine(997, 0.1f, 2, 2), 2, true).integrated, -20, 0.1);

    // A burst shorter than the 400 ms window is heard over the whole window, as the ear sums a short sound.
    EXPECT_NEAR(measure(sine(997, 0.1f, 0.04f), 1, false).loudest, -33, 0.3);
    // The loudest 400 ms, not the average: a loud stretch inside a soft clip.
    Signal rising = sine(997, 0.01f, 2);
    const Signal loud = sine(997, 0.1f, 0.5f);
    std::copy(loud.begin(), loud.end(), rising.begin() + samplesIn(1));
    EXPECT_NEAR(measure(rising, 1, false).loudest, -23, 0.2);
}

TEST(Measure, FindsThePeakBetweenTheSamples) {
    // A quarter of the sample rate, sampled at 45 degrees, never shows its crest in a sample.
    const Signal between = sine(rate / 4, 0.5f, 0.5f, 1, std::numbers::pi_v<float> / 4);
    EXPECT_LT(*std::ranges::max_element(between), 0.36f);
    EXPECT_NEAR(measure(between, 1, false).truePeak, -6, 0.3);
}

TEST(Measure, TellsOffsetsAndEnergyBelowHearingFromSound) {
    const Figures clean = measure(sine(1000, 0.3f, 0.5f), 1, false);
    EXPECT_NEAR(clean.dc, 0, 1e-4);
    EXPECT_LT(clean.lowShare, 0.01);
    EXPECT_EQ(clean.flatAt, std::nullopt);
    EXPECT_EQ(measure(sine(45, 0.5f, 0.5f), 1, false).flatAt, std::nullopt);

    Signal offset = sine(1000, 0.3f, 0.5f);
    for (float& sample : offset) sample -= 0.02f;
    EXPECT_NEAR(measure(offset, 1, false).dc, -0.02, 1e-4);

    EXPECT_NEAR(measure(sine(20, 0.3f, 1) + sine(1000, 0.3f, 1), 1, false).lowShare, 0.5, 0.03);

    Signal stuck = sine(1000, 0.3f, 0.5f);
    std::fill(stuck.begin() + samplesIn(0.2f), stuck.begin() + samplesIn(0.22f), -0.6f);
    EXPECT_THAT(measure(stuck, 1, false).flatAt, Optional(FloatNear(0.2f, 0.01f)));
}

TEST(Measure, AHushCountsAcrossTheSeamOfALoop) {
    Signal gaps = sine(440, 0.3f, 1);
    std::fill(gaps.begin(), gaps.begin() + samplesIn(0.1f), 0.f);
    std::fill(gaps.end() - samplesIn(0.12f), gaps.end(), 0.f);
    EXPECT_NEAR(measure(gaps, 1, false).longestHush, 0.12, 0.011);
    EXPECT_NEAR(measure(gaps, 1, true).longestHush, 0.22, 0.011);
    EXPECT_NEAR(measure(Signal(samplesIn(0.5f)), 1, true).longestHush, 0.5, 0.011);
}

TEST(Measure, ALouderCopyIsRescaledAsItWouldMeasure) {
    Signal soft = sine(440, 0.05f, 1);
    std::fill(soft.begin(), soft.begin() + samplesIn(0.2f), 0.f);
    const Figures before = measure(soft, 1, true);
    Signal loud = soft;
    scale(loud, 2);
    const Figures measured = measure(loud, 1, true);
    const Figures rescaledFigures = rescaled(before, 20 * std::log10(2.f), loud, 1, true);
    EXPECT_NEAR(rescaledFigures.loudest, measured.loudest, 0.01);
    EXPECT_NEAR(rescaledFigures.integrated, measured.integrated, 0.01);
    EXPECT_NEAR(rescaledFigures.truePeak, measured.truePeak, 0.01);
    EXPECT_FLOAT_EQ(rescaledFigures.longestHush, measured.longestHush);
    EXPECT_FLOAT_EQ(rescaledFigures.seconds, measured.seconds);
}

} // namespace
} // namespace fb::bake
