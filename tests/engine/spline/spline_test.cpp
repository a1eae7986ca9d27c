/*
 * Checks splines and the followers that move along them, using paths simple enough to work out by
 * hand. A position on a spline is a percent from 0 to 1 that is shared evenly among the stretches
 * between control points, while travel(), length() and followers go by distance. The follower
 * tests let scene time pass with wait() and count the events raised on the way.
 */
#include "engine/engine_test.hpp"
#include "engine/spline/splines.hpp"

namespace fb {
namespace {

class Splines : public EngineTest {
protected:
    static Spline& make(const SplineOptions& options) { return addSpline(scene().addChild("Path"), options); }
};

TEST_F(Splines, ProjectionIsExactAtAndPastTheEnds) {
    for (const bool smooth : {false, true}) {
        Spline& path = make({.points = {{0.1f, 0.3f}, {110, 70}, {237, 13}}, .smooth = smooth});
        // Crooked numbers bring rounding into the transform, and yet the ends must give exactly 0
        // and 1 below.
        path.object().setScale(0.0137f).setLocalAngle(31).setPosition(Vec3{1.3f, -2.1f, 90});
        // Points along z, across the plane of the path, so it doesn't change which point of the
        // path is nearest.
        const Vec3 towardCamera{0, 0, -99.7f};
        for (const float beyond : {0.f, 0.01f, 2.f}) {
            const SplineSample start = path.sampleAt(0);
            const SplineSample end = path.sampleAt(1);
            EXPECT_EQ(path.project(start.position - start.forward * beyond + towardCamera).percent, 0.0);
            EXPECT_EQ(path.project(end.position + end.forward * beyond + towardCamera).percent, 1.0);
        }
        EXPECT_NEAR(path.project(path.positionAt(0.3) + towardCamera).percent, 0.3, 1e-4);
    }
}

TEST_F(Splines, PercentsCountControlPointsAndTravelCountsLength) {
    // The stretches are 1 and 3 long, so percent 0.5 is the middle point although only a quarter
    // of the length lies behind it.
    Spline& path = make({.points = {{0, 0}, {1, 0}, {1, 3}}});
    EXPECT_EQ(path.positionAt(0.5), Vec3(1, 0, 0));
    // From (1, 1.5) back to (0.5, 0) is 1.5 + 0.5 = 2, positive in either order.
    EXPECT_FLOAT_EQ(path.length(0.75, 0.25), 2);
    EXPECT_NEAR(path.travel(0.25, 2), 0.75, 1e-6);
    EXPECT_EQ(path.travel(0.25, -9), 0);
    EXPECT_THAT(path.positions(0.25, 0.75), testing::ElementsAre(Vec3(0.5f, 0, 0), Vec3(1, 0, 0), Vec3(1, 1.5f, 0)));
    path.object().setScale(2.f);
    EXPECT_FLOAT_EQ(path.length(), 8);
    // These are world positions. Taken as local ones under the scale of 2, they would measure 10.
    path.setPoints({{0, 0, 0}, {3, 4, 0}});
    EXPECT_FLOAT_EQ(path.length(), 5);
}

TEST_F(Splines, ASmoothClosedSplineRoundsOffItsPoints) {
    std::vector<Vec2> points;
    points.reserve(12);
    // Twelve points on the unit circle. Straight lines between them add up to about 6.21, too far
    // from 6.28 to pass.
    for (int i = 0; i < 12; ++i) points.push_back(direction(30 * i));
    EXPECT_NEAR(make({.points = points, .smooth = true, .closed = true}).length(), 2 * pi, 0.01f);
}

TEST_F(Splines, SplinesWithoutLengthAreHarmless) {
    // No point, a single point and three points in one place. A division by the zero length would
    // give NaN, which equals nothing.
    for (const int count : {0, 1, 3}) {
        Spline& path = make({.points = std::vector(count, Vec2{0}), .smooth = true});
        EXPECT_EQ(path.project({1, 1, 0}).position, Vec3(0));
        EXPECT_EQ(path.positionAt(path.travel(0.5, 1)), Vec3(0));
    }
}

TEST_F(Splines, AFollowerKeepsItsSpeedAndWrapsAsTold) {
    using Wrap = SplineFollower::Wrap;
    Spline& path = make({.points = {{0, 0}, {1, 0}, {4, 0}}});
    // 1.5 seconds at speed 3 make 4.5 on a path of length 4. The 0.5 left over is dropped, carried
    // on from the start, or walked back from the end.
    for (const auto& [wrap, x] : {std::pair{Wrap::Stop, 4.f}, {Wrap::Loop, 0.5f}, {Wrap::PingPong, 3.5f}}) {
        auto& follower = scene().addChild("Follower").add<SplineFollower>(path);
        follower.speed = 3;
        follower.wrap = wrap;
        int ends = 0;
        follower.reachedEnd.subscribe(follower, [&] { ++ends; });
        wait(1.5);
        EXPECT_NEAR(follower.object().position().x, x, 1e-3f);
        EXPECT_EQ(ends, 1);
        // The counter dies with this round, so the follower must not run on and call back into it.
        follower.setEnabled(false);
    }
}

TEST_F(Splines, AFollowerCanBeSwitchedAtAJunction) {
    Spline& first = make({.points = {{0, 0}, {1, 0}}});
    Spline& second = make({.points = {{1, 0}, {1, 5}}});
    // Index -1 is the last point of the first path, which lies where the second begins.
    scene().addChild("Node", Vec2{1, 0}).add<SplineNode>().connect(first, -1).connect(second, 0);
    auto& follower = scene().addChild("Follower").add<SplineFollower>(first);
    follower.updateMode = SplineFollower::UpdateMode::FixedStep;
    int passes = 0;
    follower.passedNodes.subscribe(follower, [&](const std::vector<SplineJunction>& passed) {
        const SplineNode::Connection branch = passed.front().node->connections().back();
        follower.spline = branch.spline;
        // Follows the switch, so that the percent applies to the new spline.
        follower.setPercent(branch.percent());
        ++passes;
    });
    wait(3);
    // The follower lands on a point of the same node, which must not count as passing it again.
    EXPECT_EQ(passes, 1);
    EXPECT_NEAR(follower.object().position().y, 2, 0.03f);
}

} // namespace
} // namespace fb
