/*
 * Holds four small spline components that share no state. One respaces a spline's points, one
 * leads a pencil along them while a touch lasts, one tests a screen position against a node, and
 * one moves a follower onto another spline at a junction. The pencil advances by a chain of
 * tweens, each arrival starting the next.
 */
#include "games/line_puzzles/vir_evuv/spline_utilities.hpp"

#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"

namespace fb::vir_evuv {

void SplinePointDistributor::start() {
    if (!spline || spline->pointCount() < 2) return;
    const int last = spline->pointCount() - 1;
    std::vector<Vec3> points;
    // All samples are taken before setPoints, since moving points would change the curve still
    // being read. Five points land at 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i <= last; ++i) points.push_back(spline->positionAt(static_cast<double>(i) / last));
    spline->setPoints(points);
}

void SplineDrawer::start() {
    lineRenderer->points.clear();
    splinePoints = spline->positions();
    pencil->setPosition(beside(splinePoints.front()));
}

void SplineDrawer::update() {
    if (input::touches().empty()) return;
    const input::Phase phase = input::touches().front().phase;
    if (phase == input::Phase::Began) {
        isDrawing = true;
        movePencil();
    } else if (phase == input::Phase::Ended) {
        isDrawing = false;
        // currentPointIndex counts the points reached: after three it is 3, and the pencil goes
        // back beside point 2.
        if (currentPointIndex > 0) tween::move(pencil, beside(splinePoints[currentPointIndex - 1]), moveDuration);
    }
}

void SplineDrawer::movePencil() {
    if (currentPointIndex >= splinePoints.size()) return;
    tween::move(pencil, splinePoints[currentPointIndex], moveDuration)
        .ease(Ease::Linear)
        .onComplete(*this, &SplineDrawer::arrive);
}

void SplineDrawer::arrive() {
    currentPointIndex = std::min(currentPointIndex + 1, splinePoints.size());
    lineRenderer->points.push_back(pencil->position());
    if (isDrawing) movePencil();
}

bool NodeProximityChecker::IsClosestNode(float x, float y) const {
    // Other nodes are not compared, so several can answer true for one position.
    return distance(Vec2{x, y}, Camera::main().worldToScreen(object().position())) < distanceThreshold;
}

void RouteSwitch::start() {
    follower = object().require<SplineFollower>();
    follower->passedNodes.subscribe(*this, &RouteSwitch::branch);
}

void RouteSwitch::branch(const std::vector<SplineJunction>& passed) {
    const SplineJunction& junction = passed.front();
    const Spline& track = *follower->spline;
    // Measured before follower->spline changes. A follower 0.3 past the junction starts 0.3 from
    // the connected point on the new spline, negated when it runs backward.
    const float overshoot = track.length(track.percentOfPoint(junction.pointIndex), follower->percent());
    const SplineNode::Connection& way = dice().pick(junction.node->connections());
    follower->spline = way.spline;
    follower->setPercent(way.spline->travel(way.percent(), follower->backward ? -overshoot : overshoot));
}

} // namespace fb::vir_evuv
