#pragma once

#include "engine/spline/splines.hpp"

// Small helpers that a level may carry.
namespace fb::vir_evuv {

/// Moves the control points of a spline to evenly spaced percents of it when it starts.
class SplinePointDistributor : public Component {
public:
    Ref<Spline> spline;

private:
    void start() override;
};

/// A pencil that walks along a spline and leaves a line, for as long as the first finger is down.
class SplineDrawer : public Component {
public:
    Ref<Spline> spline;
    Ref<LineRenderer> lineRenderer;
    Ref<Object> pencil;
    float offsetDistance = 1;
    float moveDuration = 0.5f;

private:
    void start() override;
    void update() override;
    void movePencil();
    void arrive();
    Vec3 beside(Vec3 point) const { return point + Vec3{offsetDistance, -offsetDistance, 0}; }

    std::vector<Vec3> splinePoints;
    std::size_t currentPointIndex = 0;
    bool isDrawing = false;
};

/// Hands a list of positions to a line.
class LineScript : public Component {
public:
    void drawTheLineOnSpline() { lineRenderer->points = myPositions; }

    Ref<LineRenderer> lineRenderer;
    std::vector<Vec3> myPositions;
};

class NodeProximityChecker : public Component {
public:
    /// Whether a point of the screen is near this object.
    bool IsClosestNode(float x, float y) const;

    /// In pixels.
    float distanceThreshold = 50;
};

/// Makes the follower on its object take a random branch at each junction.
class RouteSwitch : public Component {
    void start() override;
    void branch(const std::vector<SplineJunction>& passed);

    Ref<SplineFollower> follower;
};

} // namespace fb::vir_evuv
