#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/color.hpp"

#include <array>
#include <string_view>

namespace fb::fruit_merge {

inline constexpr int kindCount = 11;
inline constexpr int largestKind = kindCount - 1;
/// Only the smallest kinds come from the dropper.
inline constexpr int droppedKinds = 5;

inline constexpr std::array<float, kindCount> radii{0.24f, 0.3f,  0.36f, 0.42f, 0.48f, 0.64f,
                                                    0.82f, 1.02f, 1.24f, 1.48f, 1.76f};
/// A picture's width in radii. It is wider than the fruit, to leave room for leaves.
inline constexpr float pictureWidth = 2.6f;

/// How one of the two scenes looks.
struct Theme {
    const char* backdrop;
    std::string_view fruitArt;
    std::array<Color, kindCount> juice;

    /// The face is "calm", "open" or "cracked".
    Sprite picture(int kind, std::string_view face = "calm") const;
};

extern const Theme picnicTheme;
extern const Theme woodTheme;

} // namespace fb::fruit_merge
