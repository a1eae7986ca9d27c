#pragma once

#include "engine/render/mesh3d/material.hpp"
#include "engine/render/mesh3d/shared_mesh.hpp"
#include "engine/render/view.hpp"

#include <span>

namespace fb::render {

/// The solids that one camera sees, gathered so that they take two draw calls a texture and one for all shadows.
///
/// Multisampling is too slow without a graphics processor. Edges are smoothed by a fringe instead: a strip one pixel
/// wide along each silhouette and crease, which fades out over whatever lies next to it.
class SolidBatch {
public:
    struct Vertex {
        Vec4 clip;
        Vec3 normal;
        Vec3 toEye;
        Color color;
        Vec2 uv;
        /// Gloss, metal and emission.
        Vec3 finish;
    };

    /// A blurred, rounded rectangle in the world.
    struct Shadow {
        Vec3 centre;
        Vec3 along;
        Vec3 across;
        Vec2 halfSize;
        float radius;
        float blur;
        float opacity;
    };

    /// An opaque batch fills the depth buffer; a see-through one is at most hidden by it.
    enum class Depth { Write, Test, Ignore };

    SolidBatch(const View& view, Vec2 pixels, const Light& light, Depth depth)
        : view_(view), pixels_(pixels), light_(light), depth_(depth) {}

    /// `vertices` are the mesh's own, or a blend of them.
    void add(const SharedMesh& mesh, std::span<const MeshVertex> vertices, const Mat4& localToWorld,
             const Material& material);
    void addShadow(const Shadow& shadow);

    /// The only part that needs OpenGL.
    void draw() const;

private:
    struct Group {
        std::shared_ptr<const Texture> texture;
        std::vector<std::uint32_t> faces;
        std::vector<std::uint32_t> fringes;
    };

    Vec3 toEye(Vec3 point) const { return view_.orthographic ? -view_.forward : view_.eye - point; }
    Group& groupFor(const Sprite& texture);
    Vec4 lifted(Vec4 clip) const;
    void addFringe(Group& group, const Vertex& from, const Vertex& to);

    View view_;
    Vec2 pixels_;
    Light light_;
    Depth depth_;
    std::vector<Vertex> vertices_;
    std::vector<Group> groups_;
    std::vector<std::uint32_t> shadows_;
};

} // namespace fb::render
