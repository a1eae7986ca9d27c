/*
 * Maps a fraction of time to a fraction of the way. eased() settles both ends itself, since some
 * curves miss them slightly (the exponential one gives about 0.001 at 0), and derives all three
 * forms of a family from its `In` function.
 */
#include "engine/tween/ease.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace fb {
namespace {

constexpr float halfTurn = std::numbers::pi_v<float>;

float back(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

float elastic(float t) {
    constexpr float period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * halfTurn / period);
}

// Four parabolas, walked from the highest to the lowest as x goes from 0 (t = 1) to 2.75 (t = 0).
// At t = 0.5, x is 1.375, which falls in the second arc: 0.25 - 0.125² = 0.234375.
float bounce(float t) {
    struct Arc {
        float end, middle, height;
    };
    constexpr std::array arcs{Arc{1, 0, 1}, Arc{2, 1.5f, 0.25f}, Arc{2.5f, 2.25f, 0.0625f}, Arc{3, 2.625f, 0.015625f}};
    const float x = (1 - t) * 2.75f;
    for (const Arc& arc : arcs) {
        if (x < arc.end) return arc.height - (x - arc.middle) * (x - arc.middle);
    }
    return 0;
}

/// The `In` form of each family, in the order of the enumeration. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> families{
    [](float t) { return 1 - std::cos(t * halfTurn / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    back,
    elastic,
    bounce,
};

enum Form { In, Out, InOut, FormCount };

} // namespace

float eased(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear || ease == Ease::Flash) return time;

    // Relies on the enumeration listing In, Out, InOut per family, in table order: OutQuad has
    // index 4, so family 1, form 1.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto easeIn = families[index / FormCount];
    switch (index % FormCount) {
    case In: return easeIn(time);
    case Out: return 1 - easeIn(1 - time);
    default: return time < 0.5f ? easeIn(2 * time) / 2 : 1 - easeIn(2 - 2 * time) / 2;
    }
}

} // namespace fb
