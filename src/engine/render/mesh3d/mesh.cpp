/*
 * Edits meshes in place: it transforms, bends, paints and merges them, and adds blend shapes and
 * triangles. A blend shape holds offsets that match the vertices by index, so an operation that
 * reorders or appends vertices must keep the two lists in step. Normals are carried along with
 * positions by cofactor matrices, and the index order is kept in agreement with them when a
 * transform mirrors the mesh.
 */
#include "engine/render/mesh3d/mesh.hpp"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <stdexcept>

namespace fb {
namespace {

Vec3 unitOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : fallback;
}

/// Carries the cross product of two edges through a transform.
glm::mat3 cofactors(const glm::mat3& matrix) {
    // Needs no inverse, so it also works for a matrix that flattens. Scaling x by 2 gives the
    // diagonal (1, 2, 2), which tilts the normal of a slope away from the stretched axis.
    return {cross(matrix[1], matrix[2]), cross(matrix[2], matrix[0]), cross(matrix[0], matrix[1])};
}

} // namespace

glm::mat3 normalMatrixOf(const glm::mat3& matrix) {
    // Mirroring x has the cofactors (1, -1, -1), which would leave a normal along x pointing into
    // the solid. Negated they are (-1, 1, 1), as they should be for a mirrored surface. The
    // results are not of unit length.
    return glm::determinant(matrix) < 0 ? -cofactors(matrix) : cofactors(matrix);
}

Mesh& Mesh::move(Vec3 offset) {
    // Blend shapes hold differences between positions, which a shift does not change.
    for (MeshVertex& vertex : vertices) vertex.position += offset;
    return *this;
}

Mesh& Mesh::rotate(Vec3 eulerDegrees) {
    return transform(glm::mat4_cast(fromEuler(eulerDegrees)));
}

Mesh& Mesh::scale(Vec3 factors) {
    return transform(glm::scale(Mat4(1), factors));
}

Mesh& Mesh::transform(const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    const bool mirrored = glm::determinant(linear) < 0;
    const glm::mat3 normalMatrix = normalMatrixOf(linear);
    const auto carry = [&](Vec3 normal) { return unitOr(normalMatrix * normal, normal); };

    // Goes before the vertices, because it needs their old normals. Position offsets take the
    // linear part alone, while a normal offset is the difference of two carried normals, since
    // bringing them to unit length is not linear.
    for (BlendShape& shape : blendShapes) {
        for (std::size_t index = 0; index < shape.offsets.size(); ++index) {
            BlendShape::Offset& offset = shape.offsets[index];
            const Vec3 normal = vertices[index].normal;
            offset = {linear * offset.position, carry(normal + offset.normal) - carry(normal)};
        }
    }
    for (MeshVertex& vertex : vertices) {
        vertex.position = Vec3(matrix * glm::vec4(vertex.position, 1));
        vertex.normal = carry(vertex.normal);
    }
    if (mirrored) {
        // Swapping two corners restores the winding that the mirroring reversed.
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
            std::swap(indices[first], indices[first + 1]);
    }
    return *this;
}

Mesh& Mesh::deform(const std::function<Vec3(Vec3)>& newPosition) {
    // Normals follow the function's own slope and not the triangles, so seams stay smooth and creases stay sharp.
    const Box extent = box();
    // A thousandth of the box's diagonal, so 0.002 for a diagonal of 2. The lower bound keeps the
    // division below from being by zero when all vertices coincide.
    const float step = std::max(glm::distance(extent.min, extent.max) * 1e-3f, 1e-6f);
    for (MeshVertex& vertex : vertices) {
        glm::mat3 slope;
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 nudge{};
            nudge[axis] = step;
            // The slope along one axis is measured from both sides of the vertex, so `newPosition`
            // must also accept points slightly off the mesh. The vertex itself may move only after
            // all three axes are done.
            slope[axis] = (newPosition(vertex.position + nudge) - newPosition(vertex.position - nudge)) / (2 * step);
        }
        vertex.normal = unitOr(cofactors(slope) * vertex.normal, vertex.normal);
        vertex.position = newPosition(vertex.position);
    }
    return *this;
}

Mesh& Mesh::paint(Color color) {
    for (MeshVertex& vertex : vertices) vertex.color = color;
    return *this;
}

Mesh& Mesh::paint(const std::function<Color(const MeshVertex&)>& colorOf) {
    for (MeshVertex& vertex : vertices) vertex.color = colorOf(vertex);
    return *this;
}

Mesh& Mesh::add(const Mesh& other) {
    // Inserting a vector's own range into itself is not allowed, so a mesh added to itself is
    // copied first.
    if (&other == this) return add(Mesh(other));

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const BlendShape& added : other.blendShapes) {
        auto shape = std::ranges::find(blendShapes, added.name, &BlendShape::name);
        if (shape == blendShapes.end()) shape = blendShapes.insert(shape, {added.name, {}});
        // Fills up the offsets for the vertices that came before. When 4 vertices with a new shape
        // join a mesh of 8, the shape gets 8 default offsets and then its own 4. A shape that
        // `other` lacks stays shorter than the vertex list.
        shape->offsets.resize(first);
        shape->offsets.insert(shape->offsets.end(), added.offsets.begin(), added.offsets.end());
    }
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
    return *this;
}

Mesh& Mesh::addBlendShape(std::string name, const Mesh& pose) {
    // Vertices are paired by index, so the pose must list them in the same order. The check comes
    // before any change to the mesh.
    if (pose.vertices.size() != vertices.size()) {
        throw std::invalid_argument("Blend shape \"" + name + "\" has a different number of vertices than its mesh");
    }
    BlendShape shape{std::move(name), {}};
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const MeshVertex& posed = pose.vertices[index];
        shape.offsets.push_back({posed.position - vertices[index].position, posed.normal - vertices[index].normal});
    }
    blendShapes.push_back(std::move(shape));
    return *this;
}

void Mesh::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 corner = vertices[a].position;
    const Vec3 face = glm::cross(vertices[b].position - corner, vertices[c].position - corner);
    // A triangle without area has no side to face and is left out.
    if (face == Vec3(0)) return;
    // The corners may be given in either order, as the winding is chosen to agree with the sum of
    // their normals. Those normals must therefore be set before this call.
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

Mesh::Box Mesh::box() const {
    // An empty mesh has no first vertex to start from and gets a default box.
    if (vertices.empty()) return {};
    Box box{vertices.front().position, vertices.front().position};
    for (const MeshVertex& vertex : vertices) {
        box.min = glm::min(box.min, vertex.position);
        box.max = glm::max(box.max, vertex.position);
    }
    return box;
}

} // namespace fb
