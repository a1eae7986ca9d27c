#pragma once

#include "engine/assets/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "shell/forward.hpp"

namespace fb {

/// A length of game time to wait, kept once for each length so that repeated delays of that length share it. It
/// holds no state of its own, so any number of routines may wait on one at once: `co_await WaitFor::Seconds(0.5f)`.
class WaitFor {
public:
    /// The one kept for exactly this length, made at its first request.
    static const WaitFor& Seconds(float seconds);

    explicit WaitFor(float length) : length_(length) {}
    float length() const { return length_; }
    Wait operator co_await() const { return seconds(length_); }

private:
    float length_;
};

namespace HelperFunctions {

/// Runs an action after a delay in game time. Unlike `Component::after`, it is dropped if the owner is deactivated.
/// The wait is the kept one of `WaitFor` unless `useCachedYields` is false.
TaskHandle Invoke(Component& owner, Action action, float time, bool useCachedYields = true);

/// Writes a text onto the end of a label, one character a frame.
class TypeWriter : public Component {
public:
    void Type(Text& label, std::string text, float delay);
};

} // namespace HelperFunctions

namespace Utilities {

/// Starts a clip in place of whatever the source was playing. Does nothing without a source.
void PlaySFX(Ref<AudioSource> source, const AudioClip& clip, float volume, bool loop);
void PlaySFX(Ref<AudioSource> source, const AudioClip& clip, float volume, float delay, bool loop);

/// A lopsided shuffle: the first element always moves, so a list of two comes out reversed.
template <class List>
void Shuffle(List& list) {
    constexpr int leftOutOfFirstPass = 50;
    const int count = static_cast<int>(std::size(list));
    if (count < 2) return;
    for (int remaining = count - leftOutOfFirstPass; remaining > 1; --remaining) {
        std::swap(list[dice().range(0, remaining)], list[remaining - 1]);
    }
    for (int i = 0; i < count; ++i) std::swap(list[i], list[dice().range(1, count)]);
}

} // namespace Utilities

namespace Extentions {

/// A fair shuffle.
template <class List>
void Shuffle(List& list) {
    dice().shuffle(list);
}

/// Reads a whole number, which may have a sign and blanks around it.
int TryParseInt(std::string_view text, int defaultResult);

} // namespace Extentions

namespace MobileToast {

void Show(std::string_view message, bool isLong);

} // namespace MobileToast

/// Draws an index by weight.
class Probability : public Component {
public:
    static inline Ref<Probability> Instance;

    void MakeCumulative();
    void EachimeAccumulate() { MakeCumulative(); }
    /// 0 for a draw beyond the sum of the weights.
    int GetRandomFruit() const;

    std::vector<float> probability;
    std::vector<float> cumulative;

private:
    void awake() override;
    void start() override { MakeCumulative(); }
};

} // namespace fb
