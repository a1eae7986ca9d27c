/*
 * Blends between neighbouring keys with a cubic that meets each key's value and slope. The
 * constructor checks the order and fills in missing slopes once, so `evaluate` just finds the two
 * keys around the time.
 */
#include "engine/tween/curve.hpp"

#include <algorithm>
#include <stdexcept>

namespace fb {
namespace {

float slopeBetween(const Curve::Key& from, const Curve::Key& to) {
    // Keys may share a time, which would otherwise divide by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean of the neighbouring slopes keeps each stretch between the values of its two keys.
float naturalSlope(const std::vector<Curve::Key>& keys, std::size_t index) {
    if (keys.size() < 2) return 0;
    if (index == 0) return slopeBetween(keys[0], keys[1]);
    const float before = slopeBetween(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = slopeBetween(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. Where the values turn or stay level the slope is 0,
    // so a peak remains at its key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    if (!std::ranges::is_sorted(keys_, {}, &Key::time)) throw std::invalid_argument("Curve keys are out of order");
    for (std::size_t index = 0; index < keys_.size(); ++index) {
        if (!keys_[index].slope) keys_[index].slope = naturalSlope(keys_, index);
    }
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Finds the first key strictly later, so `span` is above 0, and of keys that share a time the
    // last one counts.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const Key& from = *(next - 1);
    const Key& to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // The constructor gave every key its slope.
    const float bend = t * (1 - t) * span * (from.slope.value_or(0) * (1 - t) - to.slope.value_or(0) * t);
    // The bend vanishes at both keys and adds their slopes in between. For `linear()` at 0.25, the
    // smooth step gives 0.15625 and the bend 0.09375, together 0.25.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + bend;
}

} // namespace fb
