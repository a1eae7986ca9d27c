#pragma once

#include "engine/core/math.hpp"

#include <cstdint>
#include <iterator>
#include <utility>

namespace fb {

/// A stream of random numbers that is the same on every platform for the same seed.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t bits();
    /// From 0 up to, but never, 1.
    float value();
    /// From `low` up to, but never, `end`; `low` if there is nothing between them.
    int range(int low, int end);
    float range(float low, float high);
    bool chance(float probability) { return value() < probability; }
    Vec2 insideCircle();
    Vec3 insideSphere();

    template <class List>
    auto& pick(List& list) {
        return list.at(range(0, static_cast<int>(std::size(list))));
    }
    template <class List>
    void shuffle(List& list) {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
            std::swap(list[range(0, count)], list[count - 1]);
        }
    }

private:
    std::uint64_t state_;
};

/// The run's own stream, seeded at launch: `dice().range(0, 5)`.
Random& dice();

} // namespace fb
