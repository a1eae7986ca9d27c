#pragma once

#include "engine/core/object.hpp"

namespace fb {

class SplineNode;

/// A node as one of its splines knows it.
struct SplineJunction {
    Ref<SplineNode> node;
    int pointIndex = 0;
};

struct SplineOptions {
    /// In the space of the spline's object.
    std::vector<Vec2> points;
    /// Curves through the points; otherwise it runs straight from each to the next.
    bool smooth = false;
    bool closed = false;
};

/// A place on a spline, in world space.
struct SplineSample {
    Vec3 position{0};
    /// A unit vector toward the spline's end.
    Vec3 forward{0};
    double percent = 0;
};

/// A path through control points, which follows its object. A place on it is a percent from 0 to 1, in which the
/// control points are evenly spaced however far apart they lie.
class Spline : public Component {
public:
    explicit Spline(const SplineOptions& options = {});

    int pointCount() const { return static_cast<int>(points_.size()); }
    double percentOfPoint(int index) const;
    void setPoints(const std::vector<Vec3>& worldPoints);
    bool isClosed() const { return closed_; }
    const std::vector<SplineJunction>& junctions() const { return junctions_; }

    SplineSample sampleAt(double percent) const;
    Vec3 positionAt(double percent) const { return sampleAt(percent).position; }
    /// The polyline that stands for the spline between two percents, in order from the lower one.
    std::vector<Vec3> positions(double from = 0, double to = 1) const;
    /// The nearest place. Its percent is exactly 0 or 1 for a point at or past an end.
    SplineSample project(Vec3 worldPoint) const;

    float length(double from = 0, double to = 1) const;
    /// The percent reached by going a distance from another, backward if it is negative. It stops at the ends.
    double travel(double from, float distance) const;

private:
    friend class SplineNode;

    struct Knot {
        Vec3 position;
        double percent;
        /// Along the spline from its start.
        double distance;
    };

    int stretchCount() const;
    Vec3 curveAt(int stretch, float t) const;
    const std::vector<Knot>& knots() const;
    /// The place whose percent or distance has this value.
    Knot knotAt(double Knot::* measure, double value, Vec3* forward = nullptr) const;

    std::vector<Vec3> points_;
    bool smooth_;
    bool closed_;
    std::vector<SplineJunction> junctions_;
    /// In world space, as of `poseVersion_`.
    mutable std::vector<Knot> knots_;
    mutable std::uint32_t poseVersion_ = 0;
};

inline Spline& addSpline(Object& object, const SplineOptions& options) {
    return object.add<Spline>(options);
}

} // namespace fb
