/*
 * Draws its numbers through bits(), so a sequence depends on the seed and on the order and number
 * of calls.
 */
#include "engine/core/random.hpp"

#include "engine/core/per_run.hpp"

namespace fb {
namespace {
PerRun<Random> runStream;
}

std::uint64_t Random::bits() {
    // SplitMix64.
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

float Random::value() {
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, below 1.
    return static_cast<float>(bits() >> 40) / (1 << 24);
}

int Random::range(int low, int end) {
    if (end <= low) return low;
    // Computed in 64 bits, since the span between two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(bits() % count));
}

float Random::range(float low, float high) {
    return low + (high - low) * value();
}

Vec2 Random::insideCircle() {
    // Without the root, points would crowd at the centre.
    const float radius = std::sqrt(value());
    return direction(range(0.f, 360.f)) * radius;
}

Vec3 Random::insideSphere() {
    while (true) {
        const Vec3 point{range(-1.f, 1.f), range(-1.f, 1.f), range(-1.f, 1.f)};
        if (dot(point, point) <= 1) return point;
    }
}

Random& dice() {
    return *runStream;
}

} // namespace fb
