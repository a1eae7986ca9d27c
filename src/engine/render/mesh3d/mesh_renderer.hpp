#pragma once

#include "engine/render/mesh3d/material.hpp"
#include "engine/render/mesh3d/shared_mesh.hpp"
#include "engine/render/renderer.hpp"

namespace fb {

/// Draws a lit solid. Its edges are blended with other solids and with the `Backdrop`, so use those, and not a sprite,
/// for what lies behind it.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(SharedMesh mesh = {}, Material material = {})
        : mesh(std::move(mesh)), material(std::move(material)) {}

    SharedMesh mesh;
    Material material;

    /// -1 if the mesh has no such shape.
    int blendShapeIndex(std::string_view name) const;
    /// From 0, the mesh as it was built, to 100, the shape in full.
    float blendWeight(int shape) const;
    void setBlendWeight(int shape, float weight);

    void draw(Painter& painter) override;
    RenderPass pass() const override;

private:
    std::vector<MeshVertex> blendedVertices() const;

    std::vector<float> weights_;
};

struct MeshPlacement {
    Vec3 at{0};
    Vec3 euler{0};
    std::string name = "Mesh";
};

/// Adds a child that shows a solid: `addMesh(board, mesh::sphere(0.5f), {.color = red}, {.at = {0, 0.5f, 0}})`.
MeshRenderer& addMesh(ObjectArg parent, SharedMesh mesh, Material material = {}, const MeshPlacement& placement = {});

struct ShadowLook {
    /// Along the object's x axis and across it, in the object's own units.
    Vec2 size{1};
    /// From 0, a rectangle, to 1, round ends.
    float roundness = 1;
    /// The width of the blur, as a share of the shorter side.
    float softness = 0.7f;
    float strength = 0.35f;
    /// The ground is the plane of the world that faces `up`, at `level` along it. A wall behind faces (0, 0, -1).
    float level = 0;
    Vec3 up{0, 1, 0};
    /// The object's height above the ground at which the shadow has faded away. At 0 it never fades.
    float fadeHeight = 0;
};

/// A soft patch of shade that stays on the ground under its object.
class GroundShadow : public Renderer {
public:
    explicit GroundShadow(const ShadowLook& look = {}) : look(look) {}

    ShadowLook look;

    void draw(Painter& painter) override;
    RenderPass pass() const override { return RenderPass::Solid; }
};

/// Replaces the default light for as long as it is live.
class Lighting : public Component {
public:
    explicit Lighting(const Light& light = {}) : light(light) {}

    static Light current();

    Light light;

private:
    void onEnable() override;
};

} // namespace fb
