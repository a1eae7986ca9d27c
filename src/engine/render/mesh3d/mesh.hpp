#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <glm/mat3x3.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fb {

struct MeshVertex {
    Vec3 position{};
    Vec3 normal{0, 1, 0};
    Vec2 uv{}; ///< (0, 0) is the bottom left of the picture.
    Color color{1, 1, 1, 1};
};

/// Another pose of a mesh, which a renderer can mix in by a weight.
struct BlendShape {
    struct Offset {
        Vec3 position;
        Vec3 normal;
    };
    std::string name;
    std::vector<Offset> offsets; ///< From the first vertex on; vertices beyond them stay still.
};

/// The triangles of a solid. Start from a builder in `mesh_builders.hpp`, then chain:
///
///     Mesh nail = mesh::cylinder(0.05f, 1).add(mesh::sphere(0.15f).scale({1, 0.3f, 1}).move({0, 0.5f, 0}));
///
/// A triangle (a, b, c) faces along cross(b - a, c - a).
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<BlendShape> blendShapes;

    Mesh& move(Vec3 offset);
    Mesh& rotate(Vec3 eulerDegrees);
    Mesh& scale(Vec3 factors);
    Mesh& transform(const Mat4& matrix);

    /// Moves each vertex by a function of its place, to bend, taper or dent the solid, and shades it anew.
    Mesh& deform(const std::function<Vec3(Vec3)>& newPosition);

    Mesh& paint(Color color);
    Mesh& paint(const std::function<Color(const MeshVertex&)>& colorOf);

    /// Merges another solid into this one. Blend shapes of the same name become one.
    Mesh& add(const Mesh& other);

    /// The pose must have this mesh's vertices in the same order, as a deformed copy has.
    Mesh& addBlendShape(std::string name, const Mesh& pose);

    /// Appends a triangle, wound so that it faces the way of its normals. One without area is dropped.
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    struct Box {
        Vec3 min{};
        Vec3 max{};
    };
    Box box() const;
};

/// Carries normals through a transform, up to their length. Unlike an inverse, it exists when a scale is zero.
glm::mat3 normalMatrixOf(const glm::mat3& matrix);

} // namespace fb
