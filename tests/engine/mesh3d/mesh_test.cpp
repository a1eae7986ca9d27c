/*
 * Checks the mesh builders by measuring what they build: the enclosed volume shows both size and
 * facing, and the neighbour table shows whether an edge is left open. A second test bends a flat
 * sheet and compares its normals with those worked out by hand.
 */
#include "engine/render/mesh3d/mesh3d.hpp"

#include <gmock/gmock.h>

namespace fb {
namespace {

/// Negative for a solid that is inside out.
float volumeOf(const Mesh& mesh) {
    // Adds up the signed tetrahedra between the origin and each triangle. For a closed surface the
    // parts outside it cancel, wherever the origin lies. The corners (1, 0, 0), (0, 1, 0) and (0,
    // 0, 1) give 1/6.
    const auto point = [&](std::size_t corner) { return mesh.vertices[mesh.indices[corner]].position; };
    float volume = 0;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        volume += dot(point(first), cross(point(first + 1), point(first + 2))) / 6;
    }
    return volume;
}

Mesh perforatedPlate() {
    // Nine holes of radius 0.8 with centres 2 apart leave walls of 0.4 between them and 0.2 at the
    // rim.
    mesh::ExtrudeOptions options{.depth = 1};
    for (const float x : {-2.f, 0.f, 2.f}) {
        for (const float y : {-2.f, 0.f, 2.f}) options.holes.push_back(mesh::circle(0.8f, {x, y}));
    }
    return mesh::extrude({{-3, -3}, {3, -3}, {3, 3}, {-3, 3}}, options);
}

TEST(Mesh, EveryBuilderGivesAClosedSolidOfTheRightVolume) {
    struct Case {
        const char* name;
        Mesh mesh;
        float volume;
    };
    // The unit sphere. The rounded box, the capsule and the tube each come to this plus a cylinder
    // of radius 1 and length 2, the tube in spite of its repeated point.
    const float ball = 4 * pi / 3;
    // The clockwise outline and the scale of -1 would give negative volumes if their triangles
    // were not turned to face outward again.
    const Case cases[]{
        {"box", mesh::roundedBox({1, 2, 3}, 0), 6},
        {"rounded box", mesh::roundedBox({2, 2, 4}, 1), ball + 2 * pi},
        {"sphere", mesh::sphere(1), ball},
        {"capsule", mesh::capsule(1, 4), ball + 2 * pi},
        {"cylinder", mesh::cylinder(1, 2, 0.05f), 2 * pi},
        {"torus", mesh::torus(2, 0.5f), pi * pi},
        {"tube", mesh::tube({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, 32), ball + 2 * pi},
        {"clockwise L", mesh::extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, {.depth = 1, .bevel = 0.05f}),
         3},
        {"bevel wider than its corners",
         mesh::extrude(mesh::roundCorners({{0, 0}, {4, 0}, {0, 4}}, 0.1f), {.depth = 2, .bevel = 0.15f}), 16},
        {"plate", perforatedPlate(), 36 - 9 * pi * 0.64f},
        {"mirrored pair", mesh::sphere(1).add(mesh::sphere(1).move({3, 0, 0})).scale({-1, 2, 1}), 4 * ball},
    };
    for (const Case& solid : cases) {
        // The 4 percent leaves room for flat facets and bevels, which the exact formulas ignore.
        EXPECT_NEAR(volumeOf(solid.mesh) / solid.volume, 1, 0.04f) << solid.name;
        const SharedMesh shared = solid.mesh;
        // A triangle side without a neighbour would be a gap in the surface.
        EXPECT_EQ(
            std::ranges::count(shared.neighbours(), SharedMesh::Neighbour::none, &SharedMesh::Neighbour::triangle), 0)
            << solid.name;
    }
}

/// A square sheet in x and z, two units wide, that faces up.
Mesh sheet() {
    Mesh mesh;
    for (const float z : {-1.f, 1.f}) {
        for (const float x : {-1.f, 1.f}) mesh.vertices.push_back({.position = {x, 0, z}});
    }
    mesh.addTriangle(0, 1, 2);
    mesh.addTriangle(1, 3, 2);
    return mesh;
}

TEST(Mesh, DeformingTurnsTheNormalsWithTheSurface) {
    // The ramp climbs one unit for each unit of x, so its normal leans back to (-1, 1, 0).
    const Mesh ramp = sheet().deform([](Vec3 point) { return point + Vec3{0, point.x, 0}; });
    // Flipping y leaves the directions along the sheet as they were, so the normal must still
    // point up.
    const Mesh dent = sheet().move({0, 1, 0}).deform([](Vec3 point) { return point * Vec3{1, -1, 1}; });
    EXPECT_NEAR(dent.vertices[0].normal.y, 1, 1e-3f);
    EXPECT_NEAR(distance(ramp.vertices[0].normal, normalized(Vec3{-1, 1, 0})), 0, 1e-3f);
}

} // namespace
} // namespace fb
