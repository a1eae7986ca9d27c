/*
 * Splits outlines and flat meshes by a straight line, using nothing but numbers. A mesh is read as
 * an outline, split by CutShapeIntoTwo and rebuilt as two meshes, each with fresh triangles and
 * with texture coordinates worked out from the source. Shapes are expected to be convex, because
 * both the split and the triangles rely on it.
 */
#include "games/arcade/cut_in_half/sprite_cutter/shape_cutter.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace fb::cut_in_half {
namespace {

constexpr float runOfVerticalLine = 0.01f;

Outline ConvertVerticesToShape(const FlatMesh& mesh) {
    Outline shape;
    for (const PaintVertex& vertex : mesh.vertices) {
        // Read inside the loop, so an empty mesh gives an empty outline and never touches a first
        // vertex. Depths must match exactly.
        const float depth = mesh.vertices.front().position.z;
        if (vertex.position.z != depth) {
            throw CutError(fmt::format("Given mesh isn't flat! {} vs {}", depth, vertex.position.z));
        }
        shape.emplace_back(vertex.position);
    }
    return shape;
}

// All triangles share corner 0, which fits convex outlines: 5 corners give 0 1 2, 0 2 3 and 0 3 4.
std::vector<int> GenerateConvexPolygonTrianglesFromVertices(int count) {
    std::vector<int> fan;
    for (int i = 1; i + 1 < count; ++i) fan.insert(fan.end(), {0, i, i + 1});
    return fan;
}

// Takes the texture coordinates to be linear in x and y, so two vertices that differ on both axes
// fix the scale. With (-1, 1) at uv (0, 1) and (1, -1) at uv (1, 0) the scale is (0.5, 0.5), and a
// new point (0, 1) gets uv (0.5, 1).
void GenerateProportionalUVs(const FlatMesh& source, FlatMesh& half) {
    const auto across = std::ranges::find_if(source.vertices, [&](const PaintVertex& vertex) {
        const Vec3 first = source.vertices.front().position;
        return vertex.position.x != first.x && vertex.position.y != first.y;
    });
    if (across == source.vertices.end()) throw CutError("Couldn't find vertexes with different x and y coordinates!");

    const PaintVertex& origin = source.vertices.front();
    const Vec2 scale = (across->uv - origin.uv) / Vec2(across->position - origin.position);
    for (PaintVertex& vertex : half.vertices) vertex.uv = scale * Vec2(vertex.position - origin.position) + origin.uv;
}

FlatMesh GenerateHalfMeshFrom(const FlatMesh& source, const Outline& points) {
    if (points.size() < 3) throw CutError("Cannot generate mesh from less than 3 vertices!");
    FlatMesh half{.triangles = GenerateConvexPolygonTrianglesFromVertices(static_cast<int>(points.size()))};
    for (const Vec2& point : points) half.vertices.push_back({.position = {point, 0}});
    GenerateProportionalUVs(source, half);
    return half;
}

} // namespace

ShapeCutter::InfiniteLine::InfiniteLine(Vec2 start, Vec2 end) : b(start.y) {
    const Vec2 span = end - start;
    // Level lines keep a = 0 and b = start.y. Two equal points also end up here and count as a
    // level line.
    if (span.y == 0) return;
    a = span.y / (span.x == 0 ? runOfVerticalLine : span.x);
    // Goes through the middle of the two points, which matters for vertical lines. From (1, 0) to
    // (1, 3), a is 300 and b is -298.5, so the line passes x = 1 at y = 1.5 and strays by 0.005 at
    // the ends.
    b = (start.y + end.y - (start.x + end.x) * a) * 0.5f;
}

Vec2 ShapeCutter::InfiniteLine::IntersectionWithOtherLine(const InfiniteLine& other) const {
    // Parallel lines divide by zero here, and CutShapeIntoTwo checks for the result.
    const float x = (other.b - b) / (a - other.a);
    return {x, b + a * x};
}

ShapeCutter::CutResult ShapeCutter::CutShapeIntoTwo(Vec2 lineStart, Vec2 lineEnd, const Outline& shape) {
    const InfiniteLine line(lineStart, lineEnd);
    CutResult sides;
    int crossings = 0;
    // Each step handles the edge that ends in point i, starting with the closing edge. A crossing
    // goes to both sides before the point itself, which keeps both outlines in order. The square
    // (-1, 1), (1, 1), (1, -1), (-1, -1) cut at y = 0 gives (-1, 0), (1, 0), (1, -1), (-1, -1)
    // below. A point exactly on the line belongs to the second side.
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 previous = i == 0 ? shape.back() : shape[i - 1];
        if (line.IntersectsWithSegment(previous, shape[i])) {
            const Vec2 crossing = InfiniteLine(previous, shape[i]).IntersectionWithOtherLine(line);
            if (!std::isfinite(crossing.x) || !std::isfinite(crossing.y)) return {};
            sides.firstSidePoints.push_back(crossing);
            sides.secondSidePoints.push_back(crossing);
            ++crossings;
        }
        (line.PointBelowLine(shape[i]) ? sides.firstSidePoints : sides.secondSidePoints).push_back(shape[i]);
    }
    if (crossings > 2) {
        throw CutError("SpriteCutter cannot cut through non-convex shapes! Adjust your colliders shapes to be convex!");
    }
    return sides;
}

FlatConvexPolygonMeshCutter::CutResult FlatConvexPolygonMeshCutter::Cut(Vec2 lineStart, Vec2 lineEnd,
                                                                        const FlatMesh& mesh) {
    const auto [first, second] = ShapeCutter::CutShapeIntoTwo(lineStart, lineEnd, ConvertVerticesToShape(mesh));
    // Checked here so that a line that misses the mesh counts as no cut, where
    // GenerateHalfMeshFrom would throw.
    if (first.size() < 3 || second.size() < 3) return {};
    return {GenerateHalfMeshFrom(mesh, first), GenerateHalfMeshFrom(mesh, second)};
}

} // namespace fb::cut_in_half
