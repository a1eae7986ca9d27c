/*
 * Checks how window points map to a letterboxed screen. A square of 960 pixels shows a 1080 by
 * 1920 screen at half scale, 540 wide between bars of 210, with y turned to run upward.
 */
#include "engine/host/letterbox.hpp"

#include "engine/engine_test.hpp"

namespace fb {
namespace {

using Letterbox = EngineTest;

TEST_F(Letterbox, MapsTheWindowToTheScreenInEitherOrientation) {
    const Vec2 window{960, 960};
    EXPECT_EQ(windowToScreen({210, 0}, window), Vec2(0, 1920));
    EXPECT_EQ(windowToScreen({750, 960}, window), Vec2(1080, 0));

    screen::setOrientation(screen::Orientation::Landscape);
    EXPECT_EQ(windowToScreen({0, 210}, window), Vec2(0, 1080));
    EXPECT_EQ(windowToScreen({480, 480}, window), Vec2(960, 540));
}

} // namespace
} // namespace fb
