#pragma once

#include "engine/render/mesh3d/mesh.hpp"

#include <memory>

namespace fb {

/// A finished mesh, cheap to copy. Make one first when many things have the same shape.
class SharedMesh {
public:
    /// What lies across one edge of a triangle.
    struct Neighbour {
        static constexpr int none = -1;

        int triangle = none;
        /// Whether the shading breaks there. Only one of the two sides says so.
        bool crease = false;
    };

    SharedMesh(Mesh mesh = {});

    const Mesh& operator*() const { return data_->mesh; }
    const Mesh* operator->() const { return &data_->mesh; }
    /// Holds the mesh in any of its blend shapes.
    const Mesh::Box& reach() const { return data_->reach; }
    /// One for each index: the edge that starts there. Worked out when first asked for.
    const std::vector<Neighbour>& neighbours() const;

private:
    struct Data {
        Mesh mesh;
        Mesh::Box reach;
        std::vector<Neighbour> neighbours;
    };

    std::shared_ptr<Data> data_;
};

} // namespace fb
