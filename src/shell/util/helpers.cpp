/*
 * Gathers small services for the games: delayed actions, a typewriter effect, sound starts, number
 * parsing, toasts and a weighted draw. The delays run as routines on a component and share wait
 * objects through one map. The weighted draw works in two steps, as the weights must be summed
 * into `cumulative` before an index can be drawn from it.
 */
#include "shell/util/helpers.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/per_run.hpp"
#include "engine/ui/ui.hpp"
#include "platform/device.hpp"

#include <charconv>
#include <numeric>
#include <unordered_map>

namespace fb {
namespace {

// Keyed by exact length; nothing is ever taken out.
PerRun<std::unordered_map<float, WaitFor>> waits;

// Both parameters are taken by value, so they live in the routine itself and outlast the call that
// started it.
Routine invokeLater(Action action, WaitFor wait) {
    co_await wait;
    action();
}

// In UTF-8, the second and later bytes of a character have the form 10xxxxxx. For "é", stored as
// C3 A9, this is false for C3 and true for A9, so the two bytes are typed together.
bool continuesLetter(char byte) {
    return (byte & 0xC0) == 0x80;
}

// The label is checked again after every frame, so typing stops once it is gone. Each step appends
// to what the label shows at that moment, which keeps text that was there before.
Routine type(Ref<Text> label, std::string text, float delay) {
    co_await seconds(delay);
    for (auto letter = text.begin(); letter != text.end() && label;) {
        const auto next = std::find_if_not(letter + 1, text.end(), continuesLetter);
        label->setText(label->text() + std::string(letter, next));
        letter = next;
        co_await nextFrame();
    }
}

} // namespace

// `try_emplace` leaves an existing entry alone, so a second request for 0.5 returns the first
// one's object. The reference survives later insertions, because an `unordered_map` does not move
// its elements when it grows.
const WaitFor& WaitFor::Seconds(float seconds) {
    return waits->try_emplace(seconds, seconds).first->second;
}

// The kept wait is copied into the routine, so both choices behave alike from there on.
TaskHandle HelperFunctions::Invoke(Component& owner, Action action, float time, bool useCachedYields) {
    return owner.run(invokeLater(std::move(action), useCachedYields ? WaitFor::Seconds(time) : WaitFor(time)));
}

void HelperFunctions::TypeWriter::Type(Text& label, std::string text, float delay) {
    run(type(label, std::move(text), delay));
}

void Utilities::PlaySFX(Ref<AudioSource> source, const AudioClip& clip, float volume, bool loop) {
    if (source) source->setLoop(loop).setVolume(volume).play(clip);
}

// The clip is set on the source first, as `playDelayed` is given only the delay.
void Utilities::PlaySFX(Ref<AudioSource> source, const AudioClip& clip, float volume, float delay, bool loop) {
    if (source) source->setLoop(loop).setVolume(volume).setClip(clip).playDelayed(delay);
}

// " +12 " gives 12, while "12a", a blank text and a number too large for an int give
// `defaultResult`.
int Extentions::TryParseInt(std::string_view text, int defaultResult) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return defaultResult;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // `from_chars` takes a minus but no plus, so a leading plus is removed here. It is left on
    // "+-5", which then fails instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end must be reached as well, since `from_chars` stops at the first character that does
    // not fit and still reports success.
    return error == std::errc{} && end == text.data() + text.size() ? number : defaultResult;
}

void MobileToast::Show(std::string_view message, bool isLong) {
    platform::device().toast(message, isLong ? platform::ToastLength::Long : platform::ToastLength::Short);
}

// The component that woke last is the one found through `Instance`.
void Probability::awake() {
    Instance = this;
    MakeCumulative();
}

// `partial_sum` writes into elements that must already exist, so the list is lengthened first.
// Weights of 0.2, 0.3 and 0.5 become 0.2, 0.5 and 1. Call this again after changing `probability`,
// as the draw reads only the sums.
void Probability::MakeCumulative() {
    cumulative.resize(std::max(cumulative.size(), probability.size()));
    std::partial_sum(probability.begin(), probability.end(), cumulative.begin());
}

int Probability::GetRandomFruit() const {
    const auto found = std::ranges::find_if(cumulative, [draw = dice().value()](float sum) { return sum >= draw; });
    return found == cumulative.end() ? 0 : static_cast<int>(found - cumulative.begin());
}

} // namespace fb
