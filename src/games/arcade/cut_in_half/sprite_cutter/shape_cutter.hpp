#pragma once

#include "engine/render/styles.hpp"

#include <optional>
#include <stdexcept>
#include <vector>

// The geometry of a cut, which needs no scene. Lines are given in the space of the thing that is cut.
namespace fb::cut_in_half {

using Outline = std::vector<Vec2>;

/// Thrown for something that cannot be cut, before anything has been changed.
struct CutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Its vertices, in their order, are also its outline.
struct FlatMesh {
    std::vector<PaintVertex> vertices;
    std::vector<int> triangles;
};

namespace ShapeCutter {

/// The line y = a x + b. A vertical one is taken as very steep.
struct InfiniteLine {
    InfiniteLine(Vec2 start, Vec2 end);

    bool PointBelowLine(Vec2 point) const { return point.y < point.x * a + b; }
    bool IntersectsWithSegment(Vec2 start, Vec2 end) const { return PointBelowLine(start) != PointBelowLine(end); }
    Vec2 IntersectionWithOtherLine(const InfiniteLine& other) const;

    float a = 0;
    float b = 0;
};

struct CutResult {
    /// What lies below the line.
    Outline firstSidePoints;
    Outline secondSidePoints;
};

/// Both sides are empty if a crossing is not a finite point.
CutResult CutShapeIntoTwo(Vec2 lineStart, Vec2 lineEnd, const Outline& shape);

} // namespace ShapeCutter

namespace FlatConvexPolygonMeshCutter {

struct CutResult {
    std::optional<FlatMesh> firstSideMesh;
    std::optional<FlatMesh> secondSideMesh;

    bool DidNotCut() const { return !firstSideMesh || !secondSideMesh; }
};

/// The picture stays where it was on both halves.
CutResult Cut(Vec2 lineStart, Vec2 lineEnd, const FlatMesh& mesh);

} // namespace FlatConvexPolygonMeshCutter

} // namespace fb::cut_in_half
