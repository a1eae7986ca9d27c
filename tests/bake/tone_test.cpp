/*
 * Checks that oscillate gives each wave shape the pitch asked for, without an offset, flat
 * stretches or overtones folded down to lower frequencies. checkPitch judges the pitch, so the
 * last test feeds it tones that are wrong in known ways to show that it does complain.
 */
#include "bake/checks.hpp"
#include "bake/measure.hpp"

#include "engine/assets/baked_files.hpp"

#include <gmock/gmock.h>

#include <complex>
#include <numbers>

namespace fb::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Wave shapes[] = {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw};

TEST(Tone, EveryShapeSoundsAtItsPitchSteadyOrGlidingEitherWay) {
    // Equal ends make a steady tone; the others glide up or down.
    const Sweep pitches[] = {{440, 440}, {300, 900}, {820, 480}, {55, 55}, {3000, 200}, {7000, 7000}};
    for (const Wave wave : shapes) {
        for (const Sweep pitch : pitches) {
            SCOPED_TRACE(fmt::format("wave {}, {}>{}", static_cast<int>(wave), pitch.from, pitch.to));
            const Signal tone = oscillate(wave, pitch, samplesIn(1));
            EXPECT_NO_THROW(checkPitch(tone, pitch));
            const Figures figures = measure(tone, 1, false);
            EXPECT_LT(std::abs(figures.dc), 0.005f);
            EXPECT_EQ(figures.flatAt, std::nullopt);
            EXPECT_NEAR(peakOf(tone), 0.5f, 0.2f);
        }
    }
}

/// The amplitude of one frequency in a signal.
float amplitudeAt(const Signal& signal, float hertz) {
    // Correlates the signal with a rotating unit vector, as one bin of a Fourier transform does.
    // Scaling by 2 / N makes a sine of amplitude 0.5 read 0.5, provided the signal holds whole
    // periods, as one second of a whole number of hertz does.
    std::complex<double> sum;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        sum += static_cast<double>(signal[i]) * std::polar(1.0, -2 * std::numbers::pi * hertz * i / assets::sampleRate);
    }
    return static_cast<float>(2 * std::abs(sum) / static_cast<double>(signal.size()));
}

TEST(Tone, HighNotesDoNotFoldBackBelowThemselves) {
    // The overtones of 9 kHz at 27 and 45 kHz would fold back to 17.1 kHz and 900 Hz: 10 and 14 dB below it unsmoothed.
    for (const Wave wave : {Wave::Saw, Wave::Square, Wave::Triangle}) {
        const Signal tone = oscillate(wave, {9000, 9000}, samplesIn(1));
        const float fundamental = amplitudeAt(tone, 9000);
        // 0.03 is about 30 dB below the fundamental, and 0.1 is 20 dB below.
        EXPECT_LT(amplitudeAt(tone, 900), 0.03f * fundamental) << static_cast<int>(wave);
        EXPECT_LT(amplitudeAt(tone, 17100), 0.1f * fundamental) << static_cast<int>(wave);
    }
}

TEST(Tone, APitchThatIsNotThereIsCaught) {
    Signal silent(samplesIn(0.2f));
    // Each complaint is the part of the message that names the fault. The reversed glide covers
    // the same range as the one asked for, so only the order of its pitches gives it away.
    const struct {
        const char* what;
        Signal tone;
        Sweep asked;
        const char* complaint;
    } cases[] = {
        // What sox renders for a downward sweep of a saw: an offset, not a tone.
        {"sox's falling saw", throughSox({}, {"synth", "0.3", "sawtooth", "820/480"}), {820, 480}, "sounds at 0 Hz"},
        {"an octave up", oscillate(Wave::Square, {880, 880}, samplesIn(0.3f)), {440, 440}, "not at the 440 Hz"},
        {"a glide the wrong way", oscillate(Wave::Saw, {480, 820}, samplesIn(0.3f)), {820, 480}, "first quarter"},
        {"a short wrong note", oscillate(Wave::Sine, {300, 300}, samplesIn(0.02f)), {200, 200}, "not at the 200 Hz"},
        {"silence", silent, {440, 440}, "sounds at 0 Hz"},
    };
    for (const auto& [what, tone, asked, complaint] : cases) {
        EXPECT_THAT([&] { checkPitch(tone, asked); }, ThrowsMessage<AssetError>(HasSubstr(complaint))) << what;
    }
}

} // namespace
} // namespace fb::bake
