/*
 * Keeps the wanted orientation and frame rate for the run, and derives the design size: 1080 by
 * 1920 in Portrait, 1920 by 1080 in Landscape.
 */
#include "engine/core/screen.hpp"

#include "engine/core/per_run.hpp"

namespace fb::screen {
namespace {

PerRun<Orientation> wantedOrientation{Orientation::Portrait};
PerRun<int> wantedFrameRate{60};

} // namespace

Orientation orientation() {
    return *wantedOrientation;
}
void setOrientation(Orientation orientation) {
    *wantedOrientation = orientation;
}
Vec2 size() {
    return orientation() == Orientation::Portrait ? Vec2{shortSide, longSide} : Vec2{longSide, shortSide};
}
int frameRate() {
    return *wantedFrameRate;
}
// A rate of 0 or below is kept as 1.
void setFrameRate(int framesPerSecond) {
    *wantedFrameRate = std::max(framesPerSecond, 1);
}

} // namespace fb::screen
