#pragma once

namespace fb {

/// The pace of a motion. `In` starts gently, `Out` ends gently, `InOut` does both. `Flash` is linear.
enum class Ease {
    // clang-format off
    Linear, Flash,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// How far a motion has come at a fraction of its time: exactly 0 up to the start, and exactly 1 from the end on.
float eased(Ease ease, float time);

} // namespace fb
