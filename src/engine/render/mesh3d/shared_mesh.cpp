/*
 * Checks a mesh once and lets copies share it, together with a box around its blend shapes and a
 * table of what lies across each triangle edge. The constructor builds the box, while the table
 * stays empty until neighbours() is first called and then serves all copies. Edges are matched by
 * place and not by index, so triangles with separate vertices along a seam still find each other.
 */
#include "engine/render/mesh3d/shared_mesh.hpp"

#include <array>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace fb {
namespace {

constexpr float weldShare = 1e-5f;

/// For each vertex, the first one at the same place.
std::vector<std::uint32_t> weld(const Mesh& mesh, float tolerance) {
    std::map<std::array<long, 3>, std::uint32_t> firstAt;
    std::vector<std::uint32_t> places;
    for (const MeshVertex& vertex : mesh.vertices) {
        const Vec3 cell = vertex.position / tolerance;
        const std::array key{std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
        // An entry that is already there is kept, so vertices in cells A, B, A give 0, 1, 0.
        places.push_back(firstAt.try_emplace(key, places.size()).first->second);
    }
    return places;
}

bool shadedAlike(const MeshVertex& a, const MeshVertex& b) {
    return dot(a.normal, b.normal) > 0.98f && a.color == b.color;
}

std::size_t endOfEdge(std::size_t edge) {
    return edge % 3 == 2 ? edge - 2 : edge + 1;
}

} // namespace

SharedMesh::SharedMesh(Mesh mesh) {
    const auto isOutside = [&](std::uint32_t index) { return index >= mesh.vertices.size(); };
    if (mesh.indices.size() % 3 != 0 || std::ranges::any_of(mesh.indices, isOutside)) {
        throw std::invalid_argument("A mesh's triangles do not match its vertices");
    }
    Mesh::Box reach = mesh.box();
    for (const BlendShape& shape : mesh.blendShapes) {
        for (std::size_t index = 0; index < shape.offsets.size(); ++index) {
            // at() throws when a shape has more offsets than the mesh has vertices.
            const Vec3 moved = mesh.vertices.at(index).position + shape.offsets[index].position;
            reach = {glm::min(reach.min, moved), glm::max(reach.max, moved)};
        }
    }
    data_ = std::make_shared<Data>(Data{std::move(mesh), reach, {}});
}

const std::vector<SharedMesh::Neighbour>& SharedMesh::neighbours() const {
    const Mesh& mesh = data_->mesh;
    std::vector<Neighbour>& found = data_->neighbours;
    if (found.size() == mesh.indices.size()) return found;
    found.resize(mesh.indices.size());

    // The lower limit keeps weld() from dividing by zero when all vertices lie at one point.
    const std::vector<std::uint32_t> places =
        weld(mesh, std::max(distance(reach().min, reach().max) * weldShare, 1e-9f));
    const auto vertexAt = [&](std::size_t corner) -> const MeshVertex& { return mesh.vertices[mesh.indices[corner]]; };
    std::unordered_map<std::uint64_t, std::size_t> unpaired;
    for (std::size_t edge = 0; edge < mesh.indices.size(); ++edge) {
        const std::uint64_t from = places[mesh.indices[edge]];
        const std::uint64_t to = places[mesh.indices[endOfEdge(edge)]];
        // Neighbours of the same winding walk their common edge in opposite directions. With
        // indices 0 1 2, 2 1 3, edge 1 waits as 1 to 2 until edge 3 looks for it. Extracting it
        // stops a later edge from pairing with it again.
        const auto reverse = unpaired.extract(to << 32 | from);
        if (!reverse) {
            unpaired[from << 32 | to] = edge;
            continue;
        }
        const std::size_t other = reverse.mapped();
        // For the same reason the start of one edge is compared with the end of the other.
        const bool smooth = shadedAlike(vertexAt(edge), vertexAt(endOfEdge(other))) &&
                            shadedAlike(vertexAt(endOfEdge(edge)), vertexAt(other));
        found[edge] = {static_cast<int>(other / 3), !smooth};
        found[other] = {static_cast<int>(edge / 3), false};
    }
    return found;
}

} // namespace fb
