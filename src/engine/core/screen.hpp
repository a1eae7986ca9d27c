#pragma once

#include "engine/core/math.hpp"

/// The design screen. Screen points are its pixels, with y up, whatever the size of the window.
namespace fb::screen {

inline constexpr float shortSide = 1080;
inline constexpr float longSide = 1920;

enum class Orientation { Portrait, Landscape };

Orientation orientation();
void setOrientation(Orientation orientation);
Vec2 size();
inline float width() {
    return size().x;
}
inline float height() {
    return size().y;
}
inline float aspect() {
    return width() / height();
}

int frameRate();
void setFrameRate(int framesPerSecond);

} // namespace fb::screen
