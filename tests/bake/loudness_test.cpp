/*
 * Checks the loudness targets of the roles and how bringToTarget moves a clip towards them. Each
 * signal is built in code with a known difficulty, such as a sharp peak, opposite channels or
 * silence, and the figures returned are held against the target and the peak ceiling.
 */
#include "bake/loudness.hpp"

#include <gmock/gmock.h>

#include <random>

namespace fb::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Noise that dies away within `seconds`, peaking at its start: a crack or a snap.
Signal burst(float seconds, std::uint32_t seed = 7) {
    std::mt19937 chance(seed);
    Signal signal(samplesIn(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(signal.size());
        // The remainder runs from 0 to 2000, which maps to -1 to 1 before the decay and the
        // halving. Taking it straight from the generator gives the same noise with every standard
        // library.
        signal[i] = (static_cast<float>(chance() % 2001) / 1000 - 1) * std::exp(-6 * progress) * 0.5f;
    }
    return signal;
}

TEST(Loudness, RolesAreNamedOnceAndAFailureIsAsClearAsASuccess) {
    EXPECT_EQ(roleNamed("failure"), Role::Failure);
    EXPECT_EQ(roleNamed("jingle"), std::nullopt);
    EXPECT_EQ(nameOf(defaultRole), "action");
    EXPECT_EQ(targetOf(Role::Failure), targetOf(Role::Reward));
    EXPECT_LT(targetOf(Role::Click), targetOf(Role::Action));
}

TEST(Loudness, ASpikyClipReachesItsTargetWithItsPeaksLowered) {
    // A knock: a crack of a few milliseconds, then the ring of the body.
    Signal knock(samplesIn(0.4f));
    for (std::size_t i = 0; i < knock.size(); ++i) knock[i] = 0.05f * std::sin(static_cast<float>(i) * 0.05f);
    const Signal crack = burst(0.003f);
    // The crack can reach 1.3 * 0.5 = 0.65, 13 times the ring's 0.05, or about 22 dB above it.
    for (std::size_t i = 0; i < crack.size(); ++i) knock[samplesIn(0.05f) + i] += 1.3f * crack[i];

    const Figures before = measure(knock, 1, false);
    const float target = targetOf(Role::Action);
    // Raised to its target as it is, it would peak well above the ceiling.
    ASSERT_GT(before.truePeak + target - before.loudest, peakCeiling + 3);

    const Figures after = bringToTarget(knock, 1, false, Role::Action);
    EXPECT_LE(after.truePeak, peakCeiling);
    EXPECT_NEAR(after.loudest, target, 0.3);
}

TEST(Loudness, MusicIsLeveledOnTheWholeAndANudgeMovesAClip) {
    Signal tune = burst(4);
    Signal stereo;
    // The second channel is the first one inverted, so mixing the two down to one would leave
    // silence.
    for (const float sample : tune) stereo.insert(stereo.end(), {sample, -sample});
    EXPECT_NEAR(bringToTarget(stereo, 2, true, Role::Music).integrated, targetOf(Role::Music), 0.1);

    Signal back = burst(0.5f);
    EXPECT_NEAR(bringToTarget(back, 1, false, Role::Voice, -3).loudest, targetOf(Role::Voice) - 3, 0.3);
}

TEST(Loudness, AClickTooSharpForItsTargetStaysBelowItAndSilenceFails) {
    Signal click(samplesIn(0.2f));
    // Two lone samples carry so little energy that the ceiling is met long before the target.
    click[100] = 0.5f;
    click[101] = -0.3f;
    const Figures figures = bringToTarget(click, 1, false, Role::Action);
    EXPECT_LE(figures.truePeak, peakCeiling);
    EXPECT_LT(figures.loudest, targetOf(Role::Action) - 3);

    Signal silent(samplesIn(0.2f));
    EXPECT_THAT([&] { bringToTarget(silent, 1, false, Role::Action); }, ThrowsMessage<AssetError>(HasSubstr("silent")));
}

} // namespace
} // namespace fb::bake
