#pragma once

#include "engine/spline/spline.hpp"

namespace fb {

/// A junction: the place where control points of several splines meet.
class SplineNode : public Component {
public:
    struct Connection {
        Ref<Spline> spline;
        int pointIndex = 0;

        double percent() const { return spline->percentOfPoint(pointIndex); }
    };

    /// Records that a control point lies here. A negative index counts from the end, so -1 is the last point.
    SplineNode& connect(Spline& spline, int pointIndex);
    const std::vector<Connection>& connections() const { return connections_; }
    Vec3 position() const { return object().position(); }

private:
    std::vector<Connection> connections_;
};

} // namespace fb
