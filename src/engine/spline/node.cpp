/*
 * Records a connection on both sides, in the node and in the spline, so that a follower can find
 * the node from its spline.
 */
#include "engine/spline/node.hpp"

#include <stdexcept>

namespace fb {

SplineNode& SplineNode::connect(Spline& spline, int pointIndex) {
    // With 4 points, -1 becomes 3, while -5 becomes -1 and is refused below before anything is
    // recorded.
    const int index = pointIndex < 0 ? spline.pointCount() + pointIndex : pointIndex;
    if (index < 0 || index >= spline.pointCount()) {
        throw std::out_of_range(fmt::format("{} has no control point {}", spline.object().path(), pointIndex));
    }
    connections_.push_back({spline, index});
    spline.junctions_.push_back({this, index});
    return *this;
}

} // namespace fb
