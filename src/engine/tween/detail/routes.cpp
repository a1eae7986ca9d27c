/*
 * Builds functions that turn a tween's progress into a value. A jump is computed by formula;
 * paths, punches and shakes are first laid out as a list of stops, which `through` then walks. All
 * random choices fall while a shake is built, so the finished route gives the same value for the
 * same progress.
 */
#include "engine/tween/detail/routes.hpp"

#include "engine/core/per_run.hpp"
#include "engine/core/random.hpp"

namespace fb::tween::routes {
namespace {

constexpr int samplesPerCurve = 10;

/// Apart from the run's dice, so that a shake never changes what a game draws next.
PerRun<Random> jitter;

/// A value that the route passes, and how far along it does so, in any measure.
struct Stop {
    float along;
    Vec4 value;
};

// Needs at least one stop, with the first at 0 and none before its predecessor. `along` may use
// any unit, because progress is scaled by the last stop's measure.
Route through(std::vector<Stop> stops, Ease eachLeg) {
    return [stops = std::move(stops), eachLeg](float progress) {
        const float along = std::max(progress, 0.f) * stops.back().along;
        // Takes the first stop strictly beyond, so stops at the same measure are stepped over and
        // the leg below has a length. Progress of 1 or more finds none and holds the last value.
        const auto next = std::ranges::upper_bound(stops, along, {}, &Stop::along);
        if (next == stops.end()) return stops.back().value;
        const Stop& last = *(next - 1);
        return lerp(last.value, next->value, eased(eachLeg, inverseLerp(last.along, next->along, along)));
    };
}

int swingCount(int vibrato, float duration) {
    // At least 2, one swing out and one back. A vibrato of 10 over 0.5 seconds gives 5.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

/// Visits each offset from the rest value and returns. When it is slowing, each swing takes longer than the last.
Route swings(Vec4 rest, std::vector<Vec3> offsets, bool slowing, Ease eachLeg) {
    // The added zero offset is the last leg, which brings the value back to rest; callers
    // therefore supply one offset fewer than their count.
    offsets.emplace_back(0);
    std::vector<Stop> stops{{0, rest}};
    for (const Vec3& offset : offsets) {
        // The list grows by one a leg, so the legs last 1, 2, 3 and so on: four of them put the
        // stops at 0, 1, 3, 6 and 10, and the first takes a tenth of the time.
        const float time = slowing ? static_cast<float>(stops.size()) : 1;
        stops.push_back({stops.back().along + time, rest + Vec4{offset, 0}});
    }
    return through(std::move(stops), eachLeg);
}

std::vector<Vec3> catmullRom(const std::vector<Vec3>& points) {
    // The first point goes in once here and each stretch adds its samples after its start, so
    // joins are not repeated: 3 points give 21 samples.
    std::vector<Vec3> samples{points.front()};
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const Vec3 from = points[index];
        const Vec3 to = points[index + 1];
        // An end point has a neighbour on one side only, and takes the straight way to it as its
        // slope.
        const Vec3 leaving = index > 0 ? (to - points[index - 1]) / 2.f : to - from;
        const Vec3 arriving = index + 2 < points.size() ? (points[index + 2] - from) / 2.f : to - from;
        for (int sample = 1; sample <= samplesPerCurve; ++sample) {
            const float t = static_cast<float>(sample) / samplesPerCurve;
            samples.push_back(lerp(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t));
        }
    }
    return samples;
}

} // namespace

Route jump(Vec4 start, Vec4 end, const JumpOptions& options) {
    return [start, end, options](float progress) {
        // Runs from 0 to 1 in each jump. With 2 jumps, a progress of 0.25 is the middle of the
        // first.
        const float inArc = repeat(clamp01(progress) * static_cast<float>(options.jumps), 1);
        // The arc 4h * x * (1 - x) is 0 at both ends and reaches h at x = 0.5. Progress is not
        // clamped here, so an ease that overshoots carries on along the line while the height
        // stays 0.
        return start + (end - start) * progress + Vec4{0, 4 * options.height * inArc * (1 - inArc), 0, 0};
    };
}

Route path(std::vector<Vec3> points, bool smooth) {
    if (smooth) points = catmullRom(points);
    std::vector<Stop> stops;
    for (const Vec3& point : points) {
        const Vec4 value{point, 0};
        // Measured by distance travelled, so speed is even however the points are spaced: (0, 0),
        // (3, 4) and (3, 5) lie at 0, 5 and 6.
        stops.push_back({stops.empty() ? 0 : stops.back().along + distance(stops.back().value, value), value});
    }
    return through(std::move(stops), Ease::Linear);
}

Route punch(Vec4 rest, Vec3 amount, float duration, const PunchOptions& options) {
    const int count = swingCount(options.vibrato, duration);
    std::vector<Vec3> offsets;
    for (int swing = 0; swing + 1 < count; ++swing) {
        const float left = 1 - static_cast<float>(swing) / static_cast<float>(count);
        // Even swings go out along `amount`, odd ones back past the rest value. With a count of 4
        // and an elasticity of 0.5, the factors are 1, -0.375 and 0.5; with an elasticity of 0,
        // odd swings stop at rest.
        offsets.push_back(amount * left * (swing % 2 == 0 ? 1 : -clamp01(options.elasticity)));
    }
    return swings(rest, std::move(offsets), true, Ease::OutQuad);
}

Route shake(Vec4 rest, float duration, const ShakeOptions& options) {
    const int count = swingCount(options.vibrato, duration);
    const auto stray = [&] { return jitter->range(-options.randomness, options.randomness); };
    // Along a single axis, a heading across it would hardly move at all.
    float heading = options.axes.y == 0 ? 0 : options.axes.x == 0 ? 90 : jitter->range(0.f, 360.f);
    std::vector<Vec3> offsets;
    for (int jolt = 0; jolt + 1 < count; ++jolt) {
        // With fading, 4 swings have strengths of 1, 0.75 and 0.5 before the return, and `swings`
        // also makes them slower. Otherwise all jolts are equally strong and long.
        const float left = options.fadeOut ? 1 - static_cast<float>(jolt) / static_cast<float>(count) : 1;
        const Vec3 way{direction(heading), direction(stray()).y};
        // Multiplied axis by axis, so an axis of 0 stays still.
        offsets.push_back(way * options.axes * options.strength * left);
        // Turns to the far side of the rest value, give or take `randomness` degrees: with 30, a
        // heading of 0 is followed by one from 150 to 210.
        heading += 180 + stray();
    }
    return swings(rest, std::move(offsets), options.fadeOut, Ease::InOutSine);
}

} // namespace fb::tween::routes
